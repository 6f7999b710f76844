INSERT INTO prefs VALUES ('TutorialFinishedKey', 1), ('CoinCountKey', 100000), ('LastOpenedMapIndexKey', 2);
