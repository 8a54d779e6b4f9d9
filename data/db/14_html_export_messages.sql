-- Messages of the HTML export of every print dialog.
INSERT INTO msg_text (id, lang, text) VALUES
-- The folder or the page could not be written; the reason follows on the next line.
('R_MSG0092', 'English', 'The page could not be written:'),
('R_MSG0092', 'Japanese', 'ページを書き込めませんでした:'),
('R_MSG0092', 'Chinese', '无法写入该页面：'),
('R_MSG0092', 'ChineseTraditional', '無法寫入該頁面：'),
('R_MSG0092', 'Korean', '페이지를 쓸 수 없습니다:'),
('R_MSG0092', 'Spanish', 'No se ha podido escribir la página:'),
('R_MSG0092', 'French', 'La page n''a pas pu être écrite :'),
('R_MSG0092', 'German', 'Die Seite konnte nicht geschrieben werden:'),
('R_MSG0092', 'Italian', 'Impossibile scrivere la pagina:'),
('R_MSG0092', 'Portuguese', 'Não foi possível gravar a página:'),
('R_MSG0092', 'Russian', 'Не удалось записать страницу:');
