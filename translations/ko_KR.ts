<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>FrameLabel</name>
    <message>
        <location filename="../app/framelabel.cpp" line="110"/>
        <source>Press Esc to exit full-screen mode</source>
        <translation>전체 화면 모드를 끝내려면 Esc 키를 누르십시오</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <location filename="../app/mainwindow.cpp" line="845"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <location filename="../editor/diagramscene.cpp" line="346"/>
        <source>Adjust magnification</source>
        <translation>배율 조정</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="29"/>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="55"/>
        <source>The pixel unit has no length: choose mm, cm or inch.</source>
        <translation>픽셀 단위에는 길이가 없습니다. mm, cm 또는 인치를 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="55"/>
        <source>The calibration line has no length.</source>
        <translation>보정선에 길이가 없습니다.</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="56"/>
        <source>The actual dimension must be a number above 0.</source>
        <translation>실제 치수는 0보다 큰 숫자여야 합니다.</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="56"/>
        <source>The adjusted magnification is below 1.</source>
        <translation>조정된 배율이 1보다 작습니다.</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="96"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <location filename="../editor/magdialog.ui" line="31"/>
        <source>Adjust magnification</source>
        <translation>배율 조정</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="40"/>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="49"/>
        <source>Actual dimension:</source>
        <translation>실제 치수:</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="76"/>
        <source>Adjusted magnification:</source>
        <translation>조정된 배율:</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="105"/>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>조정된 배율을 측정 배율로 사용</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="145"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/mainwindow.ui" line="38"/>
        <source>Ardenvue Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="175"/>
        <location filename="../app/mainwindow.ui" line="392"/>
        <location filename="../app/mainwindow.cpp" line="554"/>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="200"/>
        <location filename="../app/mainwindow.ui" line="404"/>
        <location filename="../app/mainwindow.cpp" line="746"/>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="255"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="263"/>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="270"/>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="292"/>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="299"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="316"/>
        <source>Crossing</source>
        <translation>십자선</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="330"/>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="337"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="368"/>
        <source>Photos Directory</source>
        <translation>사진 폴더</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="373"/>
        <source>Videos Directory</source>
        <translation>동영상 폴더</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="378"/>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="383"/>
        <location filename="../app/mainwindow.cpp" line="969"/>
        <source>About us...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="409"/>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="421"/>
        <source>Fullscreen mode</source>
        <translation>전체 화면 모드</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="429"/>
        <source>320*240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="440"/>
        <source>352*288</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="451"/>
        <source>640*480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="456"/>
        <source>1024*768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="461"/>
        <source>1280*1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="469"/>
        <source>1600*1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="474"/>
        <source>1600*1280</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="482"/>
        <source>2048*1536</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="490"/>
        <source>2592*1944</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="498"/>
        <location filename="../app/mainwindow.ui" line="605"/>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="509"/>
        <location filename="../app/mainwindow.ui" line="613"/>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="520"/>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="523"/>
        <source>en_US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="528"/>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="531"/>
        <source>nl_NL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="536"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="539"/>
        <source>fr_FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="544"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="547"/>
        <source>ja_JP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="552"/>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="555"/>
        <source>ko_KR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="560"/>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="563"/>
        <source>ru_RU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="568"/>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="571"/>
        <source>de_DE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="582"/>
        <source>Polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="585"/>
        <source>pl_PL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="594"/>
        <location filename="../app/mainwindow.cpp" line="836"/>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="621"/>
        <source>720*480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="624"/>
        <source>720*480 (D1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="638"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="641"/>
        <source>it_IT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="652"/>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="655"/>
        <source>pt_PT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="660"/>
        <location filename="../app/mainwindow.cpp" line="978"/>
        <location filename="../app/mainwindow.cpp" line="984"/>
        <source>Manual</source>
        <translation>설명서</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="671"/>
        <location filename="../app/mainwindow.ui" line="674"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="677"/>
        <source>es_ES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="685"/>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="688"/>
        <source>zh_CN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="693"/>
        <source>1280*960</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="704"/>
        <location filename="../app/mainwindow.ui" line="717"/>
        <location filename="../app/mainwindow.ui" line="722"/>
        <source>2816*2112 (6M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="712"/>
        <source>3072*2304(7M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="730"/>
        <source>3072*2304 (7M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="741"/>
        <source>3264*2448 (8M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="752"/>
        <source>3488*2616 (9M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="763"/>
        <source>1280*720</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="768"/>
        <source>1280*720 (1M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="776"/>
        <source>800*600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="784"/>
        <source>1920*1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="789"/>
        <source>2320*1744</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="185"/>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="193"/>
        <location filename="../app/mainwindow.cpp" line="853"/>
        <location filename="../app/mainwindow.cpp" line="864"/>
        <location filename="../app/mainwindow.cpp" line="875"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="387"/>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>장치가 감지되지 않았습니다. 현미경을 PC의 USB 포트에 직접 연결하십시오!</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="554"/>
        <source>The photo could not be saved:
%1</source>
        <translation>사진을 저장할 수 없습니다:
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="560"/>
        <source>Photo saved without magnification: %1</source>
        <translation>배율 없이 사진을 저장했습니다: %1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="605"/>
        <source>Select Image Files</source>
        <translation>이미지 파일 선택</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="606"/>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG 파일 (*.jpg);;PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="733"/>
        <source>The recording was stopped because the disk holding this folder is almost full:
%1</source>
        <translation>이 폴더가 있는 디스크가 거의 가득 차서 녹화를 중지했습니다:
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="736"/>
        <source>The recording was stopped because the disk holding this folder took no more of it:
%1
The video is incomplete:
%2</source>
        <translation>이 폴더가 있는 디스크에 더 이상 기록할 수 없어 녹화를 중지했습니다:
%1
동영상이 불완전합니다:
%2</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="742"/>
        <location filename="../app/mainwindow.cpp" line="755"/>
        <source>The video could not be recorded:
%1</source>
        <translation>동영상을 녹화할 수 없습니다:
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="730"/>
        <location filename="../app/mainwindow.cpp" line="743"/>
        <source>The video could not be recorded:
%1
%2</source>
        <translation>동영상을 녹화할 수 없습니다:
%1
%2</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="758"/>
        <source>The video could not be recorded:
%1
The disk holding this folder has %2 MiB free; a recording at %3 needs more than %4 MiB.</source>
        <translation>동영상을 녹화할 수 없습니다:
%1
이 폴더가 있는 디스크의 여유 공간은 %2 MiB입니다. %3 녹화에는 %4 MiB보다 많은 공간이 필요합니다.</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="836"/>
        <source>The camera gives no picture, so the timed series has stopped.</source>
        <translation>카메라에서 영상이 나오지 않아 타이머 촬영을 중지했습니다.</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="866"/>
        <location filename="../app/mainwindow.cpp" line="877"/>
        <location filename="../app/mainwindow.cpp" line="882"/>
        <location filename="../app/mainwindow.cpp" line="937"/>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="878"/>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>측정하려면 먼저
보정을 실행하거나,
현재 표시 배율이 촬영할 사진에
적합한지 확인하십시오!</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="883"/>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>이전 배율이 없습니다.
먼저 보정을 실행하십시오!</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="979"/>
        <source>There is no manual to open:
%1</source>
        <translation>열 설명서가 없습니다:
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="985"/>
        <source>The manual could not be opened:
%1</source>
        <translation>설명서를 열 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <location filename="../app/mytimer.ui" line="23"/>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="40"/>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="56"/>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="67"/>
        <source>StartTime</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="90"/>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="104"/>
        <source>Interval(sec):</source>
        <translation>간격(초):</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="134"/>
        <source>Video time(sec):</source>
        <translation>동영상 길이(초):</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="167"/>
        <source>Total Number:</source>
        <translation>총 횟수:</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="197"/>
        <source>Captured Number:</source>
        <translation>촬영 횟수:</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="253"/>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="293"/>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <location filename="../app/mytimer.cpp" line="48"/>
        <source>The start time must be later than the current system time!</source>
        <translation>시작 시간은 현재 시스템 시간보다 늦어야 합니다!</translation>
    </message>
    <message>
        <location filename="../app/mytimer.cpp" line="50"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="14"/>
        <source>Solid line</source>
        <translation>실선</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="15"/>
        <source>Dash line</source>
        <translation>파선</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="16"/>
        <source>Dot line</source>
        <translation>점선</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="17"/>
        <source>Dash dot line</source>
        <translation>일점쇄선</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="18"/>
        <source>Dash dot dot line</source>
        <translation>이점쇄선</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <location filename="../editor/penwidthaction.cpp" line="13"/>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <location filename="../app/photoview.cpp" line="219"/>
        <location filename="../app/photoview.cpp" line="375"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="220"/>
        <location filename="../app/photoview.cpp" line="376"/>
        <location filename="../app/photoview.cpp" line="553"/>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="221"/>
        <location filename="../app/photoview.cpp" line="377"/>
        <location filename="../app/photoview.cpp" line="598"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="222"/>
        <location filename="../app/photoview.cpp" line="378"/>
        <location filename="../app/photoview.cpp" line="643"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="223"/>
        <location filename="../app/photoview.cpp" line="379"/>
        <location filename="../app/photoview.cpp" line="617"/>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="224"/>
        <location filename="../app/photoview.cpp" line="380"/>
        <location filename="../app/photoview.cpp" line="587"/>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="364"/>
        <source>Not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="369"/>
        <source>Cannot write file %1: %2.</source>
        <translation>파일 %1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="390"/>
        <source>Remove Pictures</source>
        <translation>사진 제거</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="391"/>
        <source>Do you really want to remove the selected photos?</source>
        <translation>선택한 사진을 제거하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="553"/>
        <source>%1 could not be saved as %2.</source>
        <translation>%1을(를) %2(으)로 저장할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="587"/>
        <source>%n file(s) could not be saved in %1.</source>
        <translation>
            <numerusform>파일 %n개를 %1에 저장할 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="598"/>
        <source>%1 could not be read as a picture.</source>
        <translation>%1을(를) 이미지로 읽을 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="618"/>
        <source>Do you really want to delete the %n listed file(s) from the disk?</source>
        <translation>
            <numerusform>목록의 파일 %n개를 디스크에서 정말 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="643"/>
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>파일 %n개를 삭제할 수 없습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="242"/>
        <source>The JPEG encoder wrote no JFIF header.</source>
        <translation>JPEG 인코더가 JFIF 헤더를 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="260"/>
        <source>Could not read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="266"/>
        <source>Could not write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="328"/>
        <source>A %1 picture cannot hold a magnification.</source>
        <translation>%1 이미지에는 배율을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="334"/>
        <source>A magnification must be a finite number of at least 1.</source>
        <translation>배율은 1 이상의 유한한 수여야 합니다.</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="344"/>
        <source>The magnification %1 is too large: the largest magnification a %2 picture can hold is %3.</source>
        <translation>배율 %1이(가) 너무 큽니다: %2 이미지에 저장할 수 있는 최대 배율은 %3입니다.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../player/player.cpp" line="58"/>
        <source>FullScreen mode</source>
        <translation>전체 화면 모드</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="82"/>
        <source>Service not available</source>
        <translation>서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="83"/>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 개체에 유효한 서비스가 없습니다.
미디어 서비스 플러그인이 설치되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="186"/>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="189"/>
        <source>Media Stalled</source>
        <translation>재생 지연됨</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="209"/>
        <source>Buffering %4%</source>
        <translation>버퍼링 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../editor/previewwindow.cpp" line="90"/>
        <location filename="../editor/previewwindow.cpp" line="941"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="140"/>
        <location filename="../editor/previewwindow.cpp" line="761"/>
        <source>Image Preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="141"/>
        <location filename="../editor/previewwindow.cpp" line="226"/>
        <source>Adjust Preview size</source>
        <translation>미리 보기 크기 조정</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="146"/>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="148"/>
        <location filename="../editor/previewwindow.cpp" line="585"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="150"/>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="152"/>
        <source>Copy file</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="154"/>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="156"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="158"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="160"/>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="172"/>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="180"/>
        <location filename="../editor/previewwindow.cpp" line="181"/>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="187"/>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="209"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="231"/>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="274"/>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="275"/>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="276"/>
        <source>Freehand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="277"/>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="290"/>
        <source>Any Angle Line</source>
        <translation>임의 각도 직선</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="292"/>
        <source>Continuous Line</source>
        <translation>연속선</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="294"/>
        <source>Radius Circle</source>
        <translation>반지름으로 원</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="296"/>
        <source>Diameter Circle</source>
        <translation>지름으로 원</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="298"/>
        <source>Three Points Angle</source>
        <translation>세 점 각도</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="310"/>
        <source>Line Properties</source>
        <translation>선 속성</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="323"/>
        <source>Line Color</source>
        <translation>선 색</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="331"/>
        <source>Text Properties</source>
        <translation>텍스트 속성</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="332"/>
        <source>Choose Font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="335"/>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="343"/>
        <source>Set Units</source>
        <translation>단위 설정</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>pixel</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="360"/>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="377"/>
        <source>Set Magnification</source>
        <translation>배율 설정</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="377"/>
        <source>Set Picture Magnification</source>
        <translation>사진 배율 설정</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="378"/>
        <source>Set Capture Magnification</source>
        <translation>촬영 배율 설정</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="379"/>
        <source>Reset Magnification</source>
        <translation>배율 초기화</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="379"/>
        <source>Reset Picture Magnification</source>
        <translation>사진 배율 초기화</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="380"/>
        <source>Reset Capture Magnification</source>
        <translation>촬영 배율 초기화</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="599"/>
        <source>The picture could not be saved as
%1
%2
Choose a name ending in .jpg, .bmp, .png or .tif in a folder you can write to.</source>
        <translation>사진을 다음 이름으로 저장할 수 없습니다:
%1
%2
쓰기 가능한 폴더에서 .jpg, .bmp, .png 또는 .tif로 끝나는 이름을 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="603"/>
        <source>The picture could not be saved as
%1
%2
Choose a name ending in .jpg, .bmp, .png or .tif.</source>
        <translation>사진을 다음 이름으로 저장할 수 없습니다:
%1
%2
.jpg, .bmp, .png 또는 .tif로 끝나는 이름을 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="606"/>
        <source>The picture could not be saved as
%1
%2
Choose a folder you can write to.</source>
        <translation>사진을 다음 이름으로 저장할 수 없습니다:
%1
%2
쓰기 가능한 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="607"/>
        <source>The picture could not be saved as
%1
%2</source>
        <translation>사진을 다음 이름으로 저장할 수 없습니다:
%1
%2</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="762"/>
        <source>The picture
%1
cannot be read.</source>
        <translation>사진
%1
을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="857"/>
        <source>The picture keeps its magnification %1. %2</source>
        <translation>사진의 배율은 %1(으)로 유지됩니다. %2</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="898"/>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>정확한 배율을 입력하십시오. 그렇지 않으면 측정값이 정확하지 않습니다!

 배율 설정:(1.00~9999.99)</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="905"/>
        <location filename="../editor/previewwindow.cpp" line="910"/>
        <source>Set Picture Maginification</source>
        <translation>사진 배율 설정</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="922"/>
        <location filename="../editor/previewwindow.cpp" line="928"/>
        <source>Set Capture Maginification</source>
        <translation>촬영 배율 설정</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="966"/>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="967"/>
        <source>The magnification could not be stored in the picture.
%1</source>
        <translation>배율을 사진에 저장할 수 없습니다.
%1</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="1025"/>
        <source>Cannot read file %1: %2.</source>
        <translation>파일 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/photoview.cpp" line="326"/>
        <location filename="../app/startup.cpp" line="65"/>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="698"/>
        <source>Ardenvue Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="699"/>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>이미지가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../storage/safefile.cpp" line="93"/>
        <source>The file is not open.</source>
        <translation>파일이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <location filename="../storage/safefile.cpp" line="68"/>
        <source>Only %1 of %2 bytes reached the file.</source>
        <translation>%2바이트 중 %1바이트만 파일에 기록되었습니다.</translation>
    </message>
</context>
</TS>
