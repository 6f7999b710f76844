INSERT INTO prefs VALUES ('TutorialFinishedKey', 1), ('LastOpenedMapIndexKey', 2),
    ('OnScreenRewardedKey', '1,1,0,1,0,0/0,0,0,0,0,0/0,0,0,0,0,0');
