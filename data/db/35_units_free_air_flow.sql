-- Free-air flow: category 1022, a flow of air measured as its volume at
-- the reference state (ANR), base m3/min(ANR). The same units and factors
-- as the flow rate (category 1001) under the same unit numbers, so that a
-- unit remembered by number ("Index.ini", "FormInfo.ini", a history file)
-- keeps its meaning; the names say "(ANR)" as the free-air volumes of
-- category 1023 do. Every flow of free air is in it: the gas flows of the
-- flow and GLS calculators, the supply and consumption flows of the charge
-- calculator, the consumption of the pipe selection, characteristic and
-- air-blow calculators and the compressors' flow of the cost calculator.
-- As in 30_units.sql, ITEM_ID is the unit number of libMurvell.so and rows
-- are staged in ITEM_ID order (the unit menu's order).
INSERT INTO item_text (uid, lang, name) VALUES
-- 10220000: m3/min.
('10220000', 'English', 'm³/min(ANR)'),
('10220000', 'Japanese', 'm³/min(ANR)'),
('10220000', 'Chinese', 'm³/min(ANR)'),
('10220000', 'ChineseTraditional', 'm³/min(ANR)'),
('10220000', 'Korean', 'm³/min(ANR)'),
('10220000', 'Spanish', 'm³/min(ANR)'),
('10220000', 'French', 'm³/min(ANR)'),
('10220000', 'German', 'm³/min(ANR)'),
('10220000', 'Italian', 'm³/min(ANR)'),
('10220000', 'Portuguese', 'm³/min(ANR)'),
('10220000', 'Russian', 'м³/мин(ANR)'),
-- 10220001: l/min.
('10220001', 'English', 'L/min(ANR)'),
('10220001', 'Japanese', 'L/min(ANR)'),
('10220001', 'Chinese', 'L/min(ANR)'),
('10220001', 'ChineseTraditional', 'L/min(ANR)'),
('10220001', 'Korean', 'L/min(ANR)'),
('10220001', 'Spanish', 'L/min(ANR)'),
('10220001', 'French', 'l/min(ANR)'),
('10220001', 'German', 'l/min(ANR)'),
('10220001', 'Italian', 'l/min(ANR)'),
('10220001', 'Portuguese', 'L/min(ANR)'),
('10220001', 'Russian', 'л/мин(ANR)'),
-- 10220002: dm3/min, the calculation unit.
('10220002', 'English', 'dm³/min(ANR)'),
('10220002', 'Japanese', 'dm³/min(ANR)'),
('10220002', 'Chinese', 'dm³/min(ANR)'),
('10220002', 'ChineseTraditional', 'dm³/min(ANR)'),
('10220002', 'Korean', 'dm³/min(ANR)'),
('10220002', 'Spanish', 'dm³/min(ANR)'),
('10220002', 'French', 'dm³/min(ANR)'),
('10220002', 'German', 'dm³/min(ANR)'),
('10220002', 'Italian', 'dm³/min(ANR)'),
('10220002', 'Portuguese', 'dm³/min(ANR)'),
('10220002', 'Russian', 'дм³/мин(ANR)'),
-- 10220003: m3/s.
('10220003', 'English', 'm³/s(ANR)'),
('10220003', 'Japanese', 'm³/s(ANR)'),
('10220003', 'Chinese', 'm³/s(ANR)'),
('10220003', 'ChineseTraditional', 'm³/s(ANR)'),
('10220003', 'Korean', 'm³/s(ANR)'),
('10220003', 'Spanish', 'm³/s(ANR)'),
('10220003', 'French', 'm³/s(ANR)'),
('10220003', 'German', 'm³/s(ANR)'),
('10220003', 'Italian', 'm³/s(ANR)'),
('10220003', 'Portuguese', 'm³/s(ANR)'),
('10220003', 'Russian', 'м³/с(ANR)'),
-- 10220004: m3/h.
('10220004', 'English', 'm³/h(ANR)'),
('10220004', 'Japanese', 'm³/h(ANR)'),
('10220004', 'Chinese', 'm³/h(ANR)'),
('10220004', 'ChineseTraditional', 'm³/h(ANR)'),
('10220004', 'Korean', 'm³/h(ANR)'),
('10220004', 'Spanish', 'm³/h(ANR)'),
('10220004', 'French', 'm³/h(ANR)'),
('10220004', 'German', 'm³/h(ANR)'),
('10220004', 'Italian', 'm³/h(ANR)'),
('10220004', 'Portuguese', 'm³/h(ANR)'),
('10220004', 'Russian', 'м³/ч(ANR)'),
-- 10220005: ft3/min.
('10220005', 'English', 'ft³/min(ANR)'),
('10220005', 'Japanese', 'ft³/min(ANR)'),
('10220005', 'Chinese', '立方英尺/分(ANR)'),
('10220005', 'ChineseTraditional', '立方英尺/分(ANR)'),
('10220005', 'Korean', 'ft³/min(ANR)'),
('10220005', 'Spanish', 'ft³/min(ANR)'),
('10220005', 'French', 'ft³/min(ANR)'),
('10220005', 'German', 'ft³/min(ANR)'),
('10220005', 'Italian', 'ft³/min(ANR)'),
('10220005', 'Portuguese', 'ft³/min(ANR)'),
('10220005', 'Russian', 'фут³/мин(ANR)'),
-- 10220006: ft3/h.
('10220006', 'English', 'ft³/h(ANR)'),
('10220006', 'Japanese', 'ft³/h(ANR)'),
('10220006', 'Chinese', '立方英尺/时(ANR)'),
('10220006', 'ChineseTraditional', '立方英尺/時(ANR)'),
('10220006', 'Korean', 'ft³/h(ANR)'),
('10220006', 'Spanish', 'ft³/h(ANR)'),
('10220006', 'French', 'ft³/h(ANR)'),
('10220006', 'German', 'ft³/h(ANR)'),
('10220006', 'Italian', 'ft³/h(ANR)'),
('10220006', 'Portuguese', 'ft³/h(ANR)'),
('10220006', 'Russian', 'фут³/ч(ANR)');
