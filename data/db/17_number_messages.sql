-- What the user is told when a count is typed with a fraction: the typed
-- text in quotes comes first, then this text.
INSERT INTO msg_text (id, lang, text) VALUES
('R_MSG0099', 'English', ' is not a whole number.'),
('R_MSG0099', 'Japanese', 'は整数ではありません。'),
('R_MSG0099', 'Chinese', '不是整数。'),
('R_MSG0099', 'ChineseTraditional', '不是整數。'),
('R_MSG0099', 'Korean', '은(는) 정수가 아닙니다.'),
('R_MSG0099', 'Spanish', ' no es un número entero.'),
('R_MSG0099', 'French', ' n''est pas un nombre entier.'),
('R_MSG0099', 'German', ' ist keine ganze Zahl.'),
('R_MSG0099', 'Italian', ' non è un numero intero.'),
('R_MSG0099', 'Portuguese', ' não é um número inteiro.'),
('R_MSG0099', 'Russian', ' не является целым числом.');
