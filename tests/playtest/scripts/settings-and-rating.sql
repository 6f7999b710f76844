INSERT INTO prefs VALUES ('TimeSpentInAppKey', 11);
