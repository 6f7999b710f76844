INSERT INTO prefs VALUES ('TutorialFinishedKey', 1), ('ActiveMapIndexKey', 1), ('LastOpenedMapIndexKey', 1),
    ('ArmCountKey', 5), ('KinematicsMapPenCountKey', 50), ('KinematicsMapIncomeCountKey', 12);
