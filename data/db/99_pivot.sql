-- Turns the staged texts into the language columns. Runs last.

-- One text per key and language: two files that bring the same key with
-- different texts would leave the choice to chance, so the build stops.
CREATE TEMP TABLE text_conflicts (
  key TEXT,
  CONSTRAINT "a text key or message id has two different texts in one language" CHECK (key IS NULL));
INSERT INTO text_conflicts SELECT uid FROM item_text GROUP BY uid, lang HAVING count(DISTINCT name) > 1;
INSERT INTO text_conflicts SELECT id FROM msg_text GROUP BY id, lang HAVING count(DISTINCT text) > 1;

INSERT INTO VenderMsgMaster (MSG_ID, MSG_STR_English, MSG_STR_Japanese, MSG_STR_Chinese, MSG_STR_ChineseTraditional, MSG_STR_Korean, MSG_STR_Spanish, MSG_STR_French, MSG_STR_German, MSG_STR_Italian, MSG_STR_Portuguese, MSG_STR_Russian)
SELECT t.id,
  max(CASE t.lang WHEN 'English' THEN t.text END),
  max(CASE t.lang WHEN 'Japanese' THEN t.text END),
  max(CASE t.lang WHEN 'Chinese' THEN t.text END),
  max(CASE t.lang WHEN 'ChineseTraditional' THEN t.text END),
  max(CASE t.lang WHEN 'Korean' THEN t.text END),
  max(CASE t.lang WHEN 'Spanish' THEN t.text END),
  max(CASE t.lang WHEN 'French' THEN t.text END),
  max(CASE t.lang WHEN 'German' THEN t.text END),
  max(CASE t.lang WHEN 'Italian' THEN t.text END),
  max(CASE t.lang WHEN 'Portuguese' THEN t.text END),
  max(CASE t.lang WHEN 'Russian' THEN t.text END)
FROM msg_text t GROUP BY t.id ORDER BY min(t.rowid);

-- Rows in the order their texts first appear: this is the table order
-- that unit menus and list fillers rely on.
INSERT INTO VenderItemMaster (CTG_ID, ITEM_ID, ITEM_UID,
  ITEM_NAME_English, ITEM_NAME_Japanese, ITEM_NAME_Chinese, ITEM_NAME_ChineseTraditional, ITEM_NAME_Korean, ITEM_NAME_Spanish, ITEM_NAME_French, ITEM_NAME_German, ITEM_NAME_Italian, ITEM_NAME_Portuguese, ITEM_NAME_Russian,
  Hint_English, Hint_Japanese, Hint_Chinese, Hint_ChineseTraditional, Hint_Korean, Hint_Spanish, Hint_French, Hint_German, Hint_Italian, Hint_Portuguese, Hint_Russian)
SELECT CAST(substr(t.uid, 1, 4) AS INTEGER), CAST(substr(t.uid, 5, 4) AS INTEGER), t.uid,
  max(CASE t.lang WHEN 'English' THEN t.name END),
  max(CASE t.lang WHEN 'Japanese' THEN t.name END),
  max(CASE t.lang WHEN 'Chinese' THEN t.name END),
  max(CASE t.lang WHEN 'ChineseTraditional' THEN t.name END),
  max(CASE t.lang WHEN 'Korean' THEN t.name END),
  max(CASE t.lang WHEN 'Spanish' THEN t.name END),
  max(CASE t.lang WHEN 'French' THEN t.name END),
  max(CASE t.lang WHEN 'German' THEN t.name END),
  max(CASE t.lang WHEN 'Italian' THEN t.name END),
  max(CASE t.lang WHEN 'Portuguese' THEN t.name END),
  max(CASE t.lang WHEN 'Russian' THEN t.name END),
  max(CASE t.lang WHEN 'English' THEN t.hint END),
  max(CASE t.lang WHEN 'Japanese' THEN t.hint END),
  max(CASE t.lang WHEN 'Chinese' THEN t.hint END),
  max(CASE t.lang WHEN 'ChineseTraditional' THEN t.hint END),
  max(CASE t.lang WHEN 'Korean' THEN t.hint END),
  max(CASE t.lang WHEN 'Spanish' THEN t.hint END),
  max(CASE t.lang WHEN 'French' THEN t.hint END),
  max(CASE t.lang WHEN 'German' THEN t.hint END),
  max(CASE t.lang WHEN 'Italian' THEN t.hint END),
  max(CASE t.lang WHEN 'Portuguese' THEN t.hint END),
  max(CASE t.lang WHEN 'Russian' THEN t.hint END)
FROM item_text t GROUP BY t.uid ORDER BY min(t.rowid);

INSERT INTO VrxCurrency (ID,
  CountryName_English, CountryName_Japanese, CountryName_Chinese, CountryName_ChineseTraditional, CountryName_Korean, CountryName_Spanish, CountryName_French, CountryName_German, CountryName_Italian, CountryName_Portuguese, CountryName_Russian,
  Sign_1_English, Sign_1_Japanese, Sign_1_Chinese, Sign_1_ChineseTraditional, Sign_1_Korean, Sign_1_Spanish, Sign_1_French, Sign_1_German, Sign_1_Italian, Sign_1_Portuguese, Sign_1_Russian,
  Sign_2_English, Sign_2_Japanese, Sign_2_Chinese, Sign_2_ChineseTraditional, Sign_2_Korean, Sign_2_Spanish, Sign_2_French, Sign_2_German, Sign_2_Italian, Sign_2_Portuguese, Sign_2_Russian,
  factor_English, factor_Japanese, factor_Chinese, factor_ChineseTraditional, factor_Korean, factor_Spanish, factor_French, factor_German, factor_Italian, factor_Portuguese, factor_Russian)
SELECT c.id,
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'English'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'Japanese'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'Chinese'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'ChineseTraditional'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'Korean'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'Spanish'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'French'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'German'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'Italian'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'Portuguese'),
  (SELECT n.country FROM currency_name n WHERE n.id = c.id AND n.lang = 'Russian'),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'English'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Japanese'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Chinese'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'ChineseTraditional'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Korean'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Spanish'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'French'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'German'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Italian'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Portuguese'), c.sign1),
  coalesce((SELECT l.sign1 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Russian'), c.sign1),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'English'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Japanese'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Chinese'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'ChineseTraditional'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Korean'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Spanish'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'French'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'German'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Italian'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Portuguese'), c.sign2),
  coalesce((SELECT l.sign2 FROM currency_local l WHERE l.id = c.id AND l.lang = 'Russian'), c.sign2),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'English'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'Japanese'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'Chinese'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'ChineseTraditional'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'Korean'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'Spanish'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'French'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'German'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'Italian'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'Portuguese'), c.factor),
  coalesce((SELECT l.factor FROM currency_local l WHERE l.id = c.id AND l.lang = 'Russian'), c.factor)
FROM currency c ORDER BY c.id;
