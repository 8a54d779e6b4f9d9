-- Messages of the frame's windows about help.
INSERT INTO msg_text (id, lang, text) VALUES
-- No program could open the help page; its path follows on the next line.
('R_MSG0091', 'English', 'No program could open the help page. Open it with a web browser:'),
('R_MSG0091', 'Japanese', 'ヘルプページを開けるプログラムがありません。Web ブラウザーで開いてください:'),
('R_MSG0091', 'Chinese', '没有程序可以打开帮助页面。请用网页浏览器打开:'),
('R_MSG0091', 'ChineseTraditional', '沒有程式可以開啟說明頁面。請用網頁瀏覽器開啟:'),
('R_MSG0091', 'Korean', '도움말 페이지를 열 수 있는 프로그램이 없습니다. 웹 브라우저로 여십시오:'),
('R_MSG0091', 'Spanish', 'Ningún programa pudo abrir la página de ayuda. Ábrala con un navegador web:'),
('R_MSG0091', 'French', 'Aucun programme n''a pu ouvrir la page d''aide. Ouvrez-la avec un navigateur web :'),
('R_MSG0091', 'German', 'Kein Programm konnte die Hilfeseite öffnen. Öffnen Sie sie mit einem Webbrowser:'),
('R_MSG0091', 'Italian', 'Nessun programma ha potuto aprire la pagina della guida. Aprirla con un browser web:'),
('R_MSG0091', 'Portuguese', 'Nenhum programa conseguiu abrir a página de ajuda. Abra-a com um navegador da web:'),
('R_MSG0091', 'Russian', 'Ни одна программа не смогла открыть страницу справки. Откройте её в веб-браузере:');
