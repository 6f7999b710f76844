INSERT INTO prefs VALUES ('CoinCountKey', 1000);
