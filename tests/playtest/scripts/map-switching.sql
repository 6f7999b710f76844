INSERT INTO prefs VALUES ('TutorialFinishedKey', 1), ('CoinCountKey', 350000);
