INSERT INTO prefs VALUES ('CoinCountKey', 2000);
