INSERT INTO prefs VALUES ('TutorialFinishedKey', 1), ('CoinCountKey', 9000000), ('ActiveMapIndexKey', 1), ('LastOpenedMapIndexKey', 1);
