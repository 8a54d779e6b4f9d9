-- The compressed-air cost calculator (31): its unit items, the units of
-- its two currency quantities, the captions and hints of its window by
-- text key, and the texts its print dialog shares with the other
-- calculators. Item names are the captions of keys 0031nnnn (the field
-- labels), as the unit controller joins them by item number.

-- Items: limits, default and decimals in the calculation unit (UseUnitItemID).
-- Item 10 is a result; its DefNum is the suite-wide compressed-air cost
-- (every row of unit 10240000 holds it), its limits those of the
-- air-consumption window's cost field.
INSERT INTO FactorDefVrx (FactCtgID, FactItemID, StandardID, UseUnitItemID, InputMax, InputMin, DefNum, Avail_DecPoint) VALUES
-- 1 to 4: annual costs, k$/year.
(31, 1, 1, '10310000', 10000000, 0, 15, 3),
(31, 2, 1, '10310000', 10000000, 0, 1, 3),
(31, 3, 1, '10310000', 10000000, 0, 2, 3),
(31, 4, 1, '10310000', 10000000, 0, 3, 3),
-- 5: flow of the compressors, m3/min (ANR): a free-air flow (category 1022),
-- as the yearly air it gives (item 7) is free air.
(31, 5, 1, '10220000', 10000, 0, 5.5, 3),
-- 6: operating time per year, h (at most a leap year).
(31, 6, 1, '10210003', 8784, 0, 4000, 1),
-- 7: air consumption per year, m3(ANR); never 0, the cost is divided by it.
(31, 7, 1, '10230000', 1000000000000, 1, 1320000, 1),
-- 8: electric power consumption per year, kWh.
(31, 8, 1, '10090003', 1000000000000, 0, 150000, 1),
-- 9: electricity rate, $/kWh.
(31, 9, 1, '10320000', 1000000, 0, 0.1, 4),
-- 10: compressed-air cost, $/m3(ANR); the result.
(31, 10, 1, '10240000', 1000, 0, 0.02, 4);

-- Units of the calculator's two currency quantities; one unit each (the
-- currency is only a name: no unit of libMurvell.so changes it).
INSERT INTO item_text (uid, lang, name) VALUES
-- 1031: annual cost, in the currency's second sign ("k$", replaced when shown).
('10310000', 'English', 'k$/year'),
('10310000', 'Japanese', 'k$/年'),
('10310000', 'Chinese', 'k$/年'),
('10310000', 'ChineseTraditional', 'k$/年'),
('10310000', 'Korean', 'k$/년'),
('10310000', 'Spanish', 'k$/año'),
('10310000', 'French', 'k$/an'),
('10310000', 'German', 'k$/Jahr'),
('10310000', 'Italian', 'k$/anno'),
('10310000', 'Portuguese', 'k$/ano'),
('10310000', 'Russian', 'k$/год'),
-- 1032: electricity rate, in the currency's first sign ("$", replaced when shown) per kWh.
('10320000', 'English', '$/kWh'),
('10320000', 'Japanese', '$/kWh'),
('10320000', 'Chinese', '$/kWh'),
('10320000', 'ChineseTraditional', '$/kWh'),
('10320000', 'Korean', '$/kWh'),
('10320000', 'Spanish', '$/kWh'),
('10320000', 'French', '$/kWh'),
('10320000', 'German', '$/kWh'),
('10320000', 'Italian', '$/kWh'),
('10320000', 'Portuguese', '$/kWh'),
('10320000', 'Russian', '$/кВт·ч');

-- Captions and hints.
INSERT INTO item_text (uid, lang, name, hint) VALUES
-- 800310001: electricity cost per year (item 1).
('00310001', 'English', 'Electricity cost per year', 'Cost of the electricity the compressors use in a year'),
('00310001', 'Japanese', '年間電力費', 'コンプレッサが1年間に使う電力の費用'),
('00310001', 'Chinese', '年电费', '压缩机一年所用电力的费用'),
('00310001', 'ChineseTraditional', '年電費', '壓縮機一年所用電力的費用'),
('00310001', 'Korean', '연간 전기료', '압축기가 1년 동안 사용하는 전기 비용'),
('00310001', 'Spanish', 'Coste de electricidad anual', 'Coste de la electricidad que consumen los compresores en un año'),
('00310001', 'French', 'Coût de l''électricité par an', 'Coût de l''électricité consommée par les compresseurs en un an'),
('00310001', 'German', 'Stromkosten pro Jahr', 'Kosten des Stroms, den die Kompressoren in einem Jahr verbrauchen'),
('00310001', 'Italian', 'Costo dell''elettricità annuo', 'Costo dell''elettricità consumata dai compressori in un anno'),
('00310001', 'Portuguese', 'Custo de eletricidade anual', 'Custo da eletricidade consumida pelos compressores em um ano'),
('00310001', 'Russian', 'Затраты на электроэнергию в год', 'Стоимость электроэнергии, потребляемой компрессорами за год'),
-- 800310002: operating cost per year (item 2).
('00310002', 'English', 'Operating cost per year', 'Other running costs of a year: staff, cooling water, consumables'),
('00310002', 'Japanese', '年間運転費', '1年間のその他の運転費：人件費、冷却水、消耗品'),
('00310002', 'Chinese', '年运行费', '一年中的其他运行费用：人工、冷却水、耗材'),
('00310002', 'ChineseTraditional', '年運轉費', '一年中的其他運轉費用：人工、冷卻水、耗材'),
('00310002', 'Korean', '연간 운전비', '1년간의 기타 운전 비용: 인건비, 냉각수, 소모품'),
('00310002', 'Spanish', 'Coste de operación anual', 'Otros costes de funcionamiento en un año: personal, agua de refrigeración, consumibles'),
('00310002', 'French', 'Coût d''exploitation par an', 'Autres frais de fonctionnement sur un an : personnel, eau de refroidissement, consommables'),
('00310002', 'German', 'Betriebskosten pro Jahr', 'Sonstige Betriebskosten eines Jahres: Personal, Kühlwasser, Verbrauchsmaterial'),
('00310002', 'Italian', 'Costo di esercizio annuo', 'Altri costi di esercizio in un anno: personale, acqua di raffreddamento, materiali di consumo'),
('00310002', 'Portuguese', 'Custo operacional anual', 'Outros custos de operação em um ano: pessoal, água de refrigeração, consumíveis'),
('00310002', 'Russian', 'Эксплуатационные затраты в год', 'Прочие эксплуатационные затраты за год: персонал, охлаждающая вода, расходные материалы'),
-- 800310003: maintenance cost per year (item 3).
('00310003', 'English', 'Maintenance cost per year', 'Cost of servicing and spare parts in a year'),
('00310003', 'Japanese', '年間保守費', '1年間の点検・整備と交換部品の費用'),
('00310003', 'Chinese', '年维护费', '一年中的保养和备件费用'),
('00310003', 'ChineseTraditional', '年維護費', '一年中的保養和備品費用'),
('00310003', 'Korean', '연간 유지보수비', '1년간의 점검·정비 및 예비 부품 비용'),
('00310003', 'Spanish', 'Coste de mantenimiento anual', 'Coste de revisiones y repuestos en un año'),
('00310003', 'French', 'Coût de maintenance par an', 'Coût de l''entretien et des pièces de rechange sur un an'),
('00310003', 'German', 'Wartungskosten pro Jahr', 'Kosten für Wartung und Ersatzteile in einem Jahr'),
('00310003', 'Italian', 'Costo di manutenzione annuo', 'Costo di manutenzione e ricambi in un anno'),
('00310003', 'Portuguese', 'Custo de manutenção anual', 'Custo de manutenção e peças de reposição em um ano'),
('00310003', 'Russian', 'Затраты на обслуживание в год', 'Стоимость обслуживания и запасных частей за год'),
-- 800310004: depreciation per year (item 4).
('00310004', 'English', 'Depreciation per year', 'Yearly depreciation of the compressors and the air treatment'),
('00310004', 'Japanese', '年間減価償却費', 'コンプレッサと空気処理機器の年間減価償却費'),
('00310004', 'Chinese', '年折旧费', '压缩机和空气处理设备的年折旧'),
('00310004', 'ChineseTraditional', '年折舊費', '壓縮機和空氣處理設備的年折舊'),
('00310004', 'Korean', '연간 감가상각비', '압축기와 공기 처리 장비의 연간 감가상각'),
('00310004', 'Spanish', 'Amortización anual', 'Amortización anual de los compresores y del tratamiento de aire'),
('00310004', 'French', 'Amortissement par an', 'Amortissement annuel des compresseurs et du traitement d''air'),
('00310004', 'German', 'Abschreibung pro Jahr', 'Jährliche Abschreibung der Kompressoren und der Druckluftaufbereitung'),
('00310004', 'Italian', 'Ammortamento annuo', 'Ammortamento annuo dei compressori e del trattamento dell''aria'),
('00310004', 'Portuguese', 'Depreciação anual', 'Depreciação anual dos compressores e do tratamento de ar'),
('00310004', 'Russian', 'Амортизация в год', 'Годовая амортизация компрессоров и оборудования подготовки воздуха'),
-- 800310005: flow of pop-up Q (item 5).
('00310005', 'English', 'Flow', 'Free air (ANR) the compressors deliver per minute'),
('00310005', 'Japanese', '流量', 'コンプレッサが1分間に供給する自由空気（ANR）'),
('00310005', 'Chinese', '流量', '压缩机每分钟供给的自由空气（ANR）'),
('00310005', 'ChineseTraditional', '流量', '壓縮機每分鐘供給的自由空氣（ANR）'),
('00310005', 'Korean', '유량', '압축기가 1분 동안 공급하는 자유 공기(ANR)'),
('00310005', 'Spanish', 'Caudal', 'Aire libre (ANR) que suministran los compresores por minuto'),
('00310005', 'French', 'Débit', 'Air libre (ANR) fourni par les compresseurs par minute'),
('00310005', 'German', 'Volumenstrom', 'Freiluft (ANR), die die Kompressoren pro Minute liefern'),
('00310005', 'Italian', 'Portata', 'Aria libera (ANR) fornita dai compressori al minuto'),
('00310005', 'Portuguese', 'Vazão', 'Ar livre (ANR) fornecido pelos compressores por minuto'),
('00310005', 'Russian', 'Расход', 'Свободный воздух (ANR), подаваемый компрессорами в минуту'),
-- 800310006: operating time per year of pop-up Q (item 6).
('00310006', 'English', 'Operating time per year', 'Hours the compressors run in a year'),
('00310006', 'Japanese', '年間運転時間', 'コンプレッサが1年間に運転する時間'),
('00310006', 'Chinese', '年运行时间', '压缩机一年中运行的小时数'),
('00310006', 'ChineseTraditional', '年運轉時間', '壓縮機一年中運轉的小時數'),
('00310006', 'Korean', '연간 운전 시간', '압축기가 1년 동안 운전하는 시간'),
('00310006', 'Spanish', 'Horas de funcionamiento al año', 'Horas que funcionan los compresores en un año'),
('00310006', 'French', 'Durée de fonctionnement par an', 'Heures de marche des compresseurs en un an'),
('00310006', 'German', 'Betriebsstunden pro Jahr', 'Stunden, die die Kompressoren in einem Jahr laufen'),
('00310006', 'Italian', 'Ore di funzionamento annue', 'Ore di funzionamento dei compressori in un anno'),
('00310006', 'Portuguese', 'Horas de operação por ano', 'Horas de funcionamento dos compressores em um ano'),
('00310006', 'Russian', 'Время работы в год', 'Часы работы компрессоров за год'),
-- 800310007: air consumption per year (item 7).
('00310007', 'English', 'Air consumption per year', 'Free air (ANR) used in a year'),
('00310007', 'Japanese', '年間空気消費量', '1年間に使用する自由空気（ANR）'),
('00310007', 'Chinese', '年耗气量', '一年中使用的自由空气（ANR）'),
('00310007', 'ChineseTraditional', '年耗氣量', '一年中使用的自由空氣（ANR）'),
('00310007', 'Korean', '연간 공기 소비량', '1년 동안 사용하는 자유 공기(ANR)'),
('00310007', 'Spanish', 'Consumo de aire anual', 'Aire libre (ANR) utilizado en un año'),
('00310007', 'French', 'Consommation d''air par an', 'Air libre (ANR) utilisé en un an'),
('00310007', 'German', 'Luftverbrauch pro Jahr', 'In einem Jahr verbrauchte Freiluft (ANR)'),
('00310007', 'Italian', 'Consumo d''aria annuo', 'Aria libera (ANR) utilizzata in un anno'),
('00310007', 'Portuguese', 'Consumo de ar anual', 'Ar livre (ANR) utilizado em um ano'),
('00310007', 'Russian', 'Потребление воздуха в год', 'Свободный воздух (ANR), используемый за год'),
-- 800310008: electric power consumption per year of pop-up E (item 8).
('00310008', 'English', 'Power consumption per year', 'Electrical energy the compressors use in a year'),
('00310008', 'Japanese', '年間電力消費量', 'コンプレッサが1年間に使う電力量'),
('00310008', 'Chinese', '年耗电量', '压缩机一年所消耗的电能'),
('00310008', 'ChineseTraditional', '年耗電量', '壓縮機一年所消耗的電能'),
('00310008', 'Korean', '연간 전력 소비량', '압축기가 1년 동안 사용하는 전력량'),
('00310008', 'Spanish', 'Consumo eléctrico anual', 'Energía eléctrica que consumen los compresores en un año'),
('00310008', 'French', 'Consommation électrique par an', 'Énergie électrique consommée par les compresseurs en un an'),
('00310008', 'German', 'Stromverbrauch pro Jahr', 'Elektrische Energie, die die Kompressoren in einem Jahr verbrauchen'),
('00310008', 'Italian', 'Consumo elettrico annuo', 'Energia elettrica consumata dai compressori in un anno'),
('00310008', 'Portuguese', 'Consumo de energia anual', 'Energia elétrica consumida pelos compressores em um ano'),
('00310008', 'Russian', 'Потребление электроэнергии в год', 'Электроэнергия, потребляемая компрессорами за год'),
-- 800310009: electricity rate of pop-up E (item 9).
('00310009', 'English', 'Electricity rate', 'Price of one kilowatt-hour'),
('00310009', 'Japanese', '電力単価', '1キロワット時あたりの価格'),
('00310009', 'Chinese', '电价', '每千瓦时的价格'),
('00310009', 'ChineseTraditional', '電價', '每千瓦時的價格'),
('00310009', 'Korean', '전기 요금 단가', '1킬로와트시당 가격'),
('00310009', 'Spanish', 'Tarifa eléctrica', 'Precio de un kilovatio hora'),
('00310009', 'French', 'Tarif de l''électricité', 'Prix d''un kilowattheure'),
('00310009', 'German', 'Strompreis', 'Preis einer Kilowattstunde'),
('00310009', 'Italian', 'Tariffa elettrica', 'Prezzo di un chilowattora'),
('00310009', 'Portuguese', 'Tarifa de eletricidade', 'Preço de um quilowatt-hora'),
('00310009', 'Russian', 'Тариф на электроэнергию', 'Цена одного киловатт-часа'),
-- 800310010: compressed-air cost per m3(ANR), the result (item 10).
('00310010', 'English', 'Compressed-air cost', 'Cost of one cubic metre of free air (ANR)'),
('00310010', 'Japanese', '圧縮空気コスト', '自由空気（ANR）1立方メートルあたりのコスト'),
('00310010', 'Chinese', '压缩空气成本', '每立方米自由空气（ANR）的成本'),
('00310010', 'ChineseTraditional', '壓縮空氣成本', '每立方公尺自由空氣（ANR）的成本'),
('00310010', 'Korean', '압축 공기 비용', '자유 공기(ANR) 1세제곱미터당 비용'),
('00310010', 'Spanish', 'Coste del aire comprimido', 'Coste de un metro cúbico de aire libre (ANR)'),
('00310010', 'French', 'Coût de l''air comprimé', 'Coût d''un mètre cube d''air libre (ANR)'),
('00310010', 'German', 'Druckluftkosten', 'Kosten je Kubikmeter Freiluft (ANR)'),
('00310010', 'Italian', 'Costo dell''aria compressa', 'Costo di un metro cubo d''aria libera (ANR)'),
('00310010', 'Portuguese', 'Custo do ar comprimido', 'Custo de um metro cúbico de ar livre (ANR)'),
('00310010', 'Russian', 'Стоимость сжатого воздуха', 'Стоимость одного кубического метра свободного воздуха (ANR)'),
-- 800310011: btn1: make the result the suite-wide default cost.
('00310011', 'English', 'Set as Default...', 'Use this cost as the compressed-air cost of every calculation'),
('00310011', 'Japanese', '既定値に設定...', 'このコストをすべての計算の圧縮空気コストとして使用します'),
('00310011', 'Chinese', '设为默认值...', '将此成本用作所有计算的压缩空气成本'),
('00310011', 'ChineseTraditional', '設為預設值...', '將此成本用作所有計算的壓縮空氣成本'),
('00310011', 'Korean', '기본값으로 설정...', '이 비용을 모든 계산의 압축 공기 비용으로 사용합니다'),
('00310011', 'Spanish', 'Usar como predeterminado...', 'Usar este coste como coste del aire comprimido en todos los cálculos'),
('00310011', 'French', 'Définir par défaut...', 'Utiliser ce coût comme coût de l''air comprimé de tous les calculs'),
('00310011', 'German', 'Als Standard setzen...', 'Diese Kosten als Druckluftkosten aller Berechnungen verwenden'),
('00310011', 'Italian', 'Imposta come predefinito...', 'Usare questo costo come costo dell''aria compressa di tutti i calcoli'),
('00310011', 'Portuguese', 'Definir como padrão...', 'Usar este custo como custo do ar comprimido de todos os cálculos'),
('00310011', 'Russian', 'Сделать значением по умолчанию...', 'Использовать эту стоимость как стоимость сжатого воздуха во всех расчётах'),
-- 800310012: hint of SpeedButton1 (pop-up E).
('00310012', 'English', 'Work out from the power consumption and the rate', ''),
('00310012', 'Japanese', '消費電力量と電力単価から求める', ''),
('00310012', 'Chinese', '由耗电量和电价计算', ''),
('00310012', 'ChineseTraditional', '由耗電量和電價計算', ''),
('00310012', 'Korean', '전력 소비량과 요금 단가로 계산', ''),
('00310012', 'Spanish', 'Calcular a partir del consumo eléctrico y la tarifa', ''),
('00310012', 'French', 'Calculer à partir de la consommation électrique et du tarif', ''),
('00310012', 'German', 'Aus Stromverbrauch und Strompreis berechnen', ''),
('00310012', 'Italian', 'Calcola dal consumo elettrico e dalla tariffa', ''),
('00310012', 'Portuguese', 'Calcular a partir do consumo de energia e da tarifa', ''),
('00310012', 'Russian', 'Рассчитать по потреблению электроэнергии и тарифу', ''),
-- 800310013: hint of SpeedButton2 (pop-up Q).
('00310013', 'English', 'Work out from the flow and the operating time', ''),
('00310013', 'Japanese', '流量と運転時間から求める', ''),
('00310013', 'Chinese', '由流量和运行时间计算', ''),
('00310013', 'ChineseTraditional', '由流量和運轉時間計算', ''),
('00310013', 'Korean', '유량과 운전 시간으로 계산', ''),
('00310013', 'Spanish', 'Calcular a partir del caudal y las horas de funcionamiento', ''),
('00310013', 'French', 'Calculer à partir du débit et de la durée de fonctionnement', ''),
('00310013', 'German', 'Aus Volumenstrom und Betriebsstunden berechnen', ''),
('00310013', 'Italian', 'Calcola dalla portata e dalle ore di funzionamento', ''),
('00310013', 'Portuguese', 'Calcular a partir da vazão e das horas de operação', ''),
('00310013', 'Russian', 'Рассчитать по расходу и времени работы', '');

