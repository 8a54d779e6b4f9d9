-- Program database: shared tables. Language-dependent columns end in the
-- language name (English, Japanese, Chinese, ChineseTraditional, Korean,
-- Spanish, French, German, Italian, Portuguese, Russian).
--
-- Texts are written once per language into the staging tables below
-- (one line per text and language); 99_pivot.sql turns them into the
-- language columns, in the order the texts first appear. Every later file
-- adds its rows the same way.

CREATE TABLE VenderMsgMaster (
  MSG_ID TEXT PRIMARY KEY NOT NULL,
  MSG_STR_English TEXT, MSG_STR_Japanese TEXT, MSG_STR_Chinese TEXT,
  MSG_STR_ChineseTraditional TEXT, MSG_STR_Korean TEXT, MSG_STR_Spanish TEXT,
  MSG_STR_French TEXT, MSG_STR_German TEXT, MSG_STR_Italian TEXT,
  MSG_STR_Portuguese TEXT, MSG_STR_Russian TEXT
);

-- ITEM_UID: category in digits 1-4 and item in digits 5-8, leading zeros kept.
CREATE TABLE VenderItemMaster (
  CTG_ID INTEGER NOT NULL,
  ITEM_ID INTEGER NOT NULL,
  ITEM_UID TEXT NOT NULL UNIQUE
    CHECK (ITEM_UID = printf('%04d%04d', CTG_ID, ITEM_ID)),
  ITEM_NAME_English TEXT, ITEM_NAME_Japanese TEXT, ITEM_NAME_Chinese TEXT,
  ITEM_NAME_ChineseTraditional TEXT, ITEM_NAME_Korean TEXT, ITEM_NAME_Spanish TEXT,
  ITEM_NAME_French TEXT, ITEM_NAME_German TEXT, ITEM_NAME_Italian TEXT,
  ITEM_NAME_Portuguese TEXT, ITEM_NAME_Russian TEXT,
  Hint_English TEXT, Hint_Japanese TEXT, Hint_Chinese TEXT,
  Hint_ChineseTraditional TEXT, Hint_Korean TEXT, Hint_Spanish TEXT,
  Hint_French TEXT, Hint_German TEXT, Hint_Italian TEXT,
  Hint_Portuguese TEXT, Hint_Russian TEXT,
  -- A number a row carries besides its texts (the specific gravity of a medium).
  NUMDATA REAL
);
CREATE INDEX VenderItemMaster_Ctg ON VenderItemMaster (CTG_ID);

-- One row per input or result item of a calculator; UseUnitItemID is the
-- ITEM_UID of the item's calculation unit (eight digits).
CREATE TABLE FactorDefVrx (
  FactCtgID INTEGER NOT NULL,
  FactItemID INTEGER NOT NULL,
  StandardID INTEGER NOT NULL DEFAULT 1,
  UseUnitItemID TEXT NOT NULL CHECK (length(UseUnitItemID) = 8 AND UseUnitItemID NOT GLOB '*[^0-9]*'),
  InputMax REAL,
  InputMin REAL,
  DefNum REAL,
  Avail_DecPoint INTEGER,
  PRIMARY KEY (FactCtgID, FactItemID, StandardID)
);

CREATE TABLE VrxCurrency (
  ID INTEGER PRIMARY KEY NOT NULL,
  CountryName_English TEXT, CountryName_Japanese TEXT, CountryName_Chinese TEXT,
  CountryName_ChineseTraditional TEXT, CountryName_Korean TEXT, CountryName_Spanish TEXT,
  CountryName_French TEXT, CountryName_German TEXT, CountryName_Italian TEXT,
  CountryName_Portuguese TEXT, CountryName_Russian TEXT,
  Sign_1_English TEXT, Sign_1_Japanese TEXT, Sign_1_Chinese TEXT,
  Sign_1_ChineseTraditional TEXT, Sign_1_Korean TEXT, Sign_1_Spanish TEXT,
  Sign_1_French TEXT, Sign_1_German TEXT, Sign_1_Italian TEXT,
  Sign_1_Portuguese TEXT, Sign_1_Russian TEXT,
  Sign_2_English TEXT, Sign_2_Japanese TEXT, Sign_2_Chinese TEXT,
  Sign_2_ChineseTraditional TEXT, Sign_2_Korean TEXT, Sign_2_Spanish TEXT,
  Sign_2_French TEXT, Sign_2_German TEXT, Sign_2_Italian TEXT,
  Sign_2_Portuguese TEXT, Sign_2_Russian TEXT,
  factor_English INTEGER, factor_Japanese INTEGER, factor_Chinese INTEGER,
  factor_ChineseTraditional INTEGER, factor_Korean INTEGER, factor_Spanish INTEGER,
  factor_French INTEGER, factor_German INTEGER, factor_Italian INTEGER,
  factor_Portuguese INTEGER, factor_Russian INTEGER
);

-- Staging tables (this build only).
CREATE TEMP TABLE lang (name TEXT PRIMARY KEY);
INSERT INTO lang VALUES ('English'), ('Japanese'), ('Chinese'), ('ChineseTraditional'),
  ('Korean'), ('Spanish'), ('French'), ('German'), ('Italian'), ('Portuguese'), ('Russian');
CREATE TEMP TABLE msg_text (
  id TEXT NOT NULL, lang TEXT NOT NULL REFERENCES lang(name), text TEXT NOT NULL,
  UNIQUE (id, lang));
CREATE TEMP TABLE item_text (
  uid TEXT NOT NULL, lang TEXT NOT NULL REFERENCES lang(name), name TEXT NOT NULL,
  hint TEXT NOT NULL DEFAULT '', UNIQUE (uid, lang));
-- The number (NUMDATA) of an item row staged in item_text.
CREATE TEMP TABLE item_number (uid TEXT PRIMARY KEY NOT NULL, number REAL NOT NULL);
-- A currency's signs and factor, the same in every language unless
-- currency_local gives the language its own.
CREATE TEMP TABLE currency (
  id INTEGER PRIMARY KEY, sign1 TEXT NOT NULL, sign2 TEXT NOT NULL, factor INTEGER NOT NULL);
CREATE TEMP TABLE currency_name (
  id INTEGER NOT NULL, lang TEXT NOT NULL REFERENCES lang(name), country TEXT NOT NULL,
  UNIQUE (id, lang));
CREATE TEMP TABLE currency_local (
  id INTEGER NOT NULL, lang TEXT NOT NULL REFERENCES lang(name),
  sign1 TEXT NOT NULL, sign2 TEXT NOT NULL, factor INTEGER NOT NULL, UNIQUE (id, lang));
CREATE TEMP TRIGGER msg_text_lang BEFORE INSERT ON msg_text
  WHEN NEW.lang NOT IN (SELECT name FROM lang) BEGIN SELECT RAISE(ABORT, 'unknown language in msg_text'); END;
CREATE TEMP TRIGGER item_text_lang BEFORE INSERT ON item_text
  WHEN NEW.lang NOT IN (SELECT name FROM lang) OR length(NEW.uid) <> 8
  BEGIN SELECT RAISE(ABORT, 'unknown language or bad ITEM_UID in item_text'); END;
CREATE TEMP TRIGGER currency_name_lang BEFORE INSERT ON currency_name
  WHEN NEW.lang NOT IN (SELECT name FROM lang) BEGIN SELECT RAISE(ABORT, 'unknown language in currency_name'); END;
CREATE TEMP TRIGGER currency_local_lang BEFORE INSERT ON currency_local
  WHEN NEW.lang NOT IN (SELECT name FROM lang) BEGIN SELECT RAISE(ABORT, 'unknown language in currency_local'); END;
