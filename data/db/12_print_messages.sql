-- Messages of the print and export dialogs.
INSERT INTO msg_text (id, lang, text) VALUES
-- Save folder: a folder or file name that the file system cannot take as one name.
('R_MSG0090', 'English', 'This name cannot be used. A folder or file name must not be "." or ".." and must not contain "/" or "\".'),
('R_MSG0090', 'Japanese', 'この名前は使用できません。フォルダー名とファイル名には "." と ".." は使えず、"/" と "\" も含められません。'),
('R_MSG0090', 'Chinese', '无法使用此名称。文件夹名和文件名不能是 "." 或 ".."，也不能包含 "/" 或 "\"。'),
('R_MSG0090', 'ChineseTraditional', '無法使用此名稱。資料夾名稱和檔案名稱不能是 "." 或 ".."，也不能包含 "/" 或 "\"。'),
('R_MSG0090', 'Korean', '이 이름은 사용할 수 없습니다. 폴더 이름과 파일 이름은 "." 또는 ".."일 수 없으며 "/" 또는 "\"를 포함할 수 없습니다.'),
('R_MSG0090', 'Spanish', 'No se puede usar este nombre. Un nombre de carpeta o de archivo no puede ser "." ni ".." ni contener "/" o "\".'),
('R_MSG0090', 'French', 'Ce nom ne peut pas être utilisé. Un nom de dossier ou de fichier ne peut pas être "." ou ".." ni contenir "/" ou "\".'),
('R_MSG0090', 'German', 'Dieser Name kann nicht verwendet werden. Ein Ordner- oder Dateiname darf nicht "." oder ".." sein und kein "/" oder "\" enthalten.'),
('R_MSG0090', 'Italian', 'Questo nome non può essere usato. Il nome di una cartella o di un file non può essere "." o ".." né contenere "/" o "\".'),
('R_MSG0090', 'Portuguese', 'Este nome não pode ser usado. Um nome de pasta ou de arquivo não pode ser "." nem ".." nem conter "/" ou "\".'),
('R_MSG0090', 'Russian', 'Это имя использовать нельзя. Имя папки или файла не может быть "." или ".." и не может содержать "/" или "\".');
