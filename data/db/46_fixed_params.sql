-- Fixed parameters of the calculations, one row (UniID 0); each column is
-- one parameter, read by its column name.
CREATE TABLE VenderFixParmVrx (
  UniID INTEGER PRIMARY KEY NOT NULL,
  -- Air-blow nozzle: critical pressure ratio b of the nozzle.
  AIRBLOW_B REAL NOT NULL,
  -- Air-blow nozzle: air temperature, degC.
  AIRBLOW_T REAL NOT NULL
);
INSERT INTO VenderFixParmVrx (UniID, AIRBLOW_B, AIRBLOW_T) VALUES (0, 0.5, 20);
