INSERT INTO prefs VALUES ('TutorialFinishedKey', 1), ('IncomeCountKey', 2);
