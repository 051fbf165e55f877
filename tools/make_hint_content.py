#!/usr/bin/env python3
"""Writes the hints' and answers' content: a hint template "Hint/Hint<n>" and an answer template
"Answer/Answer<n>" for every hint of the table below, their texts as the term group
"Localization/Terms/Hints" in the game's twelve languages, the shared button parts under
"Hint/Parts/" and their pictures under "Hint/Images/".

    tools/make_hint_content.py [CONTENT_DIR]      (default: content/ beside this folder)

A walkthrough is a row of pages; each page names the screen whose camera row it shows, its text,
the drawers and doors it snaps open or closed ("Hiraki1": "open"), and on answers the place of
the tap area to tap (a blinking ring, in canvas units as the screen's own tap area). Every prop a
page snaps gets its change flag, so closing the walkthrough puts it back. The pages follow the
story's hint pages; run this again after changing the table, the files it writes are committed.
"""
import json
import os
import struct
import sys
import zlib

LANGS = ["en", "ja", "zh-CN", "zh-TW", "ko", "es", "de", "fr", "ru", "it", "pt", "ar"]


def T(en, ja, zh_cn, zh_tw, ko, es, de, fr, ru, it, pt, ar):
    return dict(zip(LANGS, [en, ja, zh_cn, zh_tw, ko, es, de, fr, ru, it, pt, ar]))


def page(screen, text, props=None, tap=None):
    return {"screen": screen, "text": text, "props": props or {}, "tap": tap}



# The pudding menu of 187, sauce over body, left to right: the answer of 11 reads it out.
PUDDINGS = T("Left to right, sauce over body: caramel over custard, cream over chocolate, pink over cream, "
             "chocolate over matcha.",
             "左から、ソース／本体：キャラメル／カスタード、クリーム／チョコ、ピンク／クリーム、チョコ／抹茶。",
             "从左到右，酱汁在上、本体在下：焦糖配卡仕达、奶油配巧克力、粉色配奶油、巧克力配抹茶。",
             "從左到右，醬汁在上、本體在下：焦糖配卡士達、奶油配巧克力、粉紅配奶油、巧克力配抹茶。",
             "왼쪽부터 소스/몸통: 캐러멜/커스터드, 크림/초콜릿, 분홍/크림, 초콜릿/말차.",
             "De izquierda a derecha, salsa sobre cuerpo: caramelo sobre crema pastelera, nata sobre chocolate, "
             "rosa sobre nata, chocolate sobre matcha.",
             "Von links, Soße über Körper: Karamell über Vanille, Sahne über Schokolade, Rosa über Sahne, "
             "Schokolade über Matcha.",
             "De gauche à droite, sauce sur corps : caramel sur crème pâtissière, crème sur chocolat, rose sur "
             "crème, chocolat sur matcha.",
             "Слева направо, соус над основой: карамель над заварным кремом, сливки над шоколадом, розовый над "
             "сливками, шоколад над матчей.",
             "Da sinistra, salsa sopra corpo: caramello su crema, panna su cioccolato, rosa su panna, cioccolato "
             "su matcha.",
             "Da esquerda para a direita, calda sobre corpo: caramelo sobre creme, nata sobre chocolate, rosa "
             "sobre nata, chocolate sobre matcha.",
             "من اليسار، الصلصة فوق القوام: كراميل فوق الكاسترد، كريمة فوق الشوكولاتة، وردي فوق الكريمة، "
             "شوكولاتة فوق الماتشا.")

# hint number: {"hint": [pages], "answer": [pages], optional "hintClass"/"answerClass"}
WALKTHROUGHS = {
    # Stage 1: the cupboard of the display cabinet, the drawer inside it, jigsaw piece 1.
    1: {
        "hint": [
            page(100, T("Look closely at the display cabinet with the cake tower.",
                        "ケーキタワーがのった飾り棚をよく見てみよう。",
                        "仔细看看放着蛋糕塔的展示柜。",
                        "仔細看看放著蛋糕塔的展示櫃。",
                        "케이크 타워가 놓인 진열장을 잘 살펴보세요.",
                        "Mira de cerca la vitrina con la torre de pasteles.",
                        "Sieh dir die Vitrine mit dem Tortenturm genau an.",
                        "Regardez de près la vitrine avec la tour de gâteaux.",
                        "Внимательно осмотрите витрину с башней из тортов.",
                        "Guarda bene la vetrina con la torre di dolci.",
                        "Observe bem a vitrine com a torre de bolos.",
                        "انظر جيدًا إلى خزانة العرض التي عليها برج الكعك.")),
            page(110, T("The cabinet has a cupboard door at the bottom.",
                        "飾り棚の下のほうに扉があるよ。",
                        "展示柜下方有一扇柜门。",
                        "展示櫃下方有一扇櫃門。",
                        "진열장 아래쪽에 문이 있어요.",
                        "La vitrina tiene una puerta de armario abajo.",
                        "Unten an der Vitrine ist eine Schranktür.",
                        "La vitrine a une porte de placard en bas.",
                        "Внизу витрины есть дверца шкафчика.",
                        "In basso la vetrina ha uno sportello.",
                        "A vitrine tem uma porta de armário embaixo.",
                        "في أسفل الخزانة باب صغير.")),
        ],
        "answer": [
            page(100, T("Tap the display cabinet.",
                        "飾り棚をタップしよう。",
                        "点击展示柜。",
                        "點擊展示櫃。",
                        "진열장을 탭하세요.",
                        "Toca la vitrina.",
                        "Tippe auf die Vitrine.",
                        "Touchez la vitrine.",
                        "Нажмите на витрину.",
                        "Tocca la vetrina.",
                        "Toque na vitrine.",
                        "اضغط على خزانة العرض."), tap=(-80, 60)),
            page(110, T("Tap the cupboard door to open it.",
                        "下の扉をタップして開けよう。",
                        "点击柜门把它打开。",
                        "點擊櫃門把它打開。",
                        "아래쪽 문을 탭해서 여세요.",
                        "Toca la puerta del armario para abrirla.",
                        "Tippe auf die Schranktür, um sie zu öffnen.",
                        "Touchez la porte du placard pour l'ouvrir.",
                        "Нажмите на дверцу шкафчика, чтобы открыть её.",
                        "Tocca lo sportello per aprirlo.",
                        "Toque na porta do armário para abri-la.",
                        "اضغط على باب الخزانة لفتحه."), tap=(0, -380)),
        ],
    },
    2: {
        "hint": [
            page(111, T("There is a small drawer inside the cupboard.",
                        "扉の中に小さな引き出しがあるよ。",
                        "柜子里有一个小抽屉。",
                        "櫃子裡有一個小抽屜。",
                        "문 안에 작은 서랍이 있어요.",
                        "Dentro del armario hay un cajón pequeño.",
                        "Im Schrank ist eine kleine Schublade.",
                        "Il y a un petit tiroir dans le placard.",
                        "Внутри шкафчика есть маленький ящик.",
                        "Dentro lo sportello c'è un cassettino.",
                        "Dentro do armário há uma gavetinha.",
                        "يوجد درج صغير داخل الخزانة."), props={"Hiraki1": "open"}),
        ],
        "answer": [
            page(111, T("Tap the small drawer to pull it out.",
                        "小さな引き出しをタップして引き出そう。",
                        "点击小抽屉把它拉出来。",
                        "點擊小抽屜把它拉出來。",
                        "작은 서랍을 탭해서 당겨 여세요.",
                        "Toca el cajón pequeño para abrirlo.",
                        "Tippe auf die kleine Schublade, um sie herauszuziehen.",
                        "Touchez le petit tiroir pour l'ouvrir.",
                        "Нажмите на маленький ящик, чтобы выдвинуть его.",
                        "Tocca il cassettino per aprirlo.",
                        "Toque na gavetinha para puxá-la.",
                        "اضغط على الدرج الصغير لسحبه."), props={"Hiraki1": "open"}, tap=(0, -340)),
        ],
    },
    3: {
        "hint": [
            page(112, T("Something is lying in the drawer.",
                        "引き出しの中に何かあるよ。",
                        "抽屉里放着什么东西。",
                        "抽屜裡放著什麼東西。",
                        "서랍 안에 무언가가 있어요.",
                        "Hay algo dentro del cajón.",
                        "In der Schublade liegt etwas.",
                        "Quelque chose se trouve dans le tiroir.",
                        "В ящике что-то лежит.",
                        "C'è qualcosa nel cassetto.",
                        "Há algo dentro da gaveta.",
                        "هناك شيء ما في الدرج."), props={"Hiraki1": "open", "Hikidashi1": "open"}),
        ],
        "answer": [
            page(112, T("Tap the jigsaw piece in the drawer to take it.",
                        "引き出しの中のパズルのピースをタップして手に入れよう。",
                        "点击抽屉里的拼图块把它拿走。",
                        "點擊抽屜裡的拼圖塊把它拿走。",
                        "서랍 속 퍼즐 조각을 탭해서 가져가세요.",
                        "Toca la pieza de puzle del cajón para cogerla.",
                        "Tippe auf das Puzzleteil in der Schublade, um es zu nehmen.",
                        "Touchez la pièce de puzzle dans le tiroir pour la prendre.",
                        "Нажмите на кусочек пазла в ящике, чтобы взять его.",
                        "Tocca il pezzo di puzzle nel cassetto per prenderlo.",
                        "Toque na peça de quebra-cabeça na gaveta para pegá-la.",
                        "اضغط على قطعة الأحجية في الدرج لتأخذها."),
                 props={"Hiraki1": "open", "Hikidashi1": "open"}, tap=(0, -100)),
        ],
    },
    # Stage 2: the konpeito jar's label, the star windows of the candy box lid, jigsaw piece 2.
    4: {
        "hint": [
            page(120, T("The candy shelf by the cafe door holds a jar of konpeito.",
                        "カフェの扉のそばのお菓子棚に、金平糖のびんがあるよ。",
                        "咖啡厅门旁的糖果架上有一罐金平糖。",
                        "咖啡廳門旁的糖果架上有一罐金平糖。",
                        "카페 문 옆 과자 선반에 별사탕 병이 있어요.",
                        "En el estante de dulces junto a la puerta del café hay un tarro de konpeito.",
                        "Im Süßigkeitenregal an der Cafétür steht ein Glas Konpeito.",
                        "Sur l'étagère à bonbons près de la porte du café, il y a un bocal de konpeito.",
                        "На полке со сладостями у двери в кафе стоит банка конпэйто.",
                        "Sullo scaffale dei dolci vicino alla porta del caffè c'è un barattolo di konpeito.",
                        "Na prateleira de doces junto à porta do café há um pote de konpeito.",
                        "على رف الحلوى بجانب باب المقهى برطمان من حلوى الكونبيتو.")),
            page(125, T("Read the label on the jar carefully.",
                        "びんのラベルをよく見てみよう。",
                        "仔细看看罐子上的标签。",
                        "仔細看看罐子上的標籤。",
                        "병에 붙은 라벨을 잘 보세요.",
                        "Lee con atención la etiqueta del tarro.",
                        "Sieh dir das Etikett auf dem Glas genau an.",
                        "Lisez attentivement l'étiquette du bocal.",
                        "Внимательно рассмотрите этикетку на банке.",
                        "Leggi con attenzione l'etichetta del barattolo.",
                        "Leia com atenção o rótulo do pote.",
                        "اقرأ الملصق على البرطمان بعناية.")),
        ],
        "answer": [
            page(120, T("Tap the konpeito jar on the candy shelf.",
                        "お菓子棚の金平糖のびんをタップしよう。",
                        "点击糖果架上的金平糖罐。",
                        "點擊糖果架上的金平糖罐。",
                        "과자 선반의 별사탕 병을 탭하세요.",
                        "Toca el tarro de konpeito del estante de dulces.",
                        "Tippe auf das Konpeito-Glas im Süßigkeitenregal.",
                        "Touchez le bocal de konpeito sur l'étagère à bonbons.",
                        "Нажмите на банку конпэйто на полке со сладостями.",
                        "Tocca il barattolo di konpeito sullo scaffale dei dolci.",
                        "Toque no pote de konpeito na prateleira de doces.",
                        "اضغط على برطمان الكونبيتو على رف الحلوى."), tap=(0, 80)),
            page(125, T("The label shows four konpeito in a row: pink, green, white, yellow.",
                        "ラベルには金平糖が4つ並んでいるよ。ピンク、緑、白、黄色。",
                        "标签上并排画着四颗金平糖：粉色、绿色、白色、黄色。",
                        "標籤上並排畫著四顆金平糖：粉紅色、綠色、白色、黃色。",
                        "라벨에 별사탕 네 개가 나란히 있어요. 분홍, 초록, 하양, 노랑.",
                        "La etiqueta muestra cuatro konpeito en fila: rosa, verde, blanco, amarillo.",
                        "Das Etikett zeigt vier Konpeito in einer Reihe: rosa, grün, weiß, gelb.",
                        "L'étiquette montre quatre konpeito alignés : rose, vert, blanc, jaune.",
                        "На этикетке четыре конпэйто в ряд: розовый, зелёный, белый, жёлтый.",
                        "L'etichetta mostra quattro konpeito in fila: rosa, verde, bianco, giallo.",
                        "O rótulo mostra quatro konpeito em fila: rosa, verde, branco, amarelo.",
                        "يُظهر الملصق أربع حبات كونبيتو في صف: وردي، أخضر، أبيض، أصفر.")),
        ],
    },
    5: {
        "hint": [
            page(130, T("Each star window on the candy box lid changes colour when tapped. "
                        "The jar label shows the order.",
                        "お菓子箱のふたの星の窓は、タップすると色が変わるよ。順番はびんのラベルに。",
                        "糖果盒盖上的星形小窗点一下就会变色。顺序就在罐子的标签上。",
                        "糖果盒蓋上的星形小窗點一下就會變色。順序就在罐子的標籤上。",
                        "과자 상자 뚜껑의 별 모양 창은 탭하면 색이 바뀌어요. 순서는 병의 라벨에 있어요.",
                        "Cada ventana de estrella de la tapa cambia de color al tocarla. "
                        "La etiqueta del tarro da el orden.",
                        "Jedes Sternfenster auf dem Deckel der Bonbondose wechselt beim Tippen die Farbe. "
                        "Das Etikett des Glases verrät die Reihenfolge.",
                        "Chaque fenêtre en étoile du couvercle change de couleur quand on la touche. "
                        "L'étiquette du bocal donne l'ordre.",
                        "Каждое окошко-звёздочка на крышке коробки меняет цвет при нажатии. "
                        "Порядок — на этикетке банки.",
                        "Ogni finestrella a stella sul coperchio cambia colore quando la tocchi. "
                        "L'etichetta del barattolo dà l'ordine.",
                        "Cada janela de estrela na tampa muda de cor ao ser tocada. "
                        "O rótulo do pote mostra a ordem.",
                        "كل نافذة نجمية على غطاء علبة الحلوى يتغير لونها عند الضغط عليها. "
                        "الترتيب على ملصق البرطمان.")),
        ],
        "answer": [
            page(130, T("Tap the windows until they show pink, green, white, yellow from the left, then tap OK.",
                        "窓をタップして、左からピンク、緑、白、黄色にしたらOKをタップ。",
                        "点击小窗，从左到右变成粉色、绿色、白色、黄色，然后点击OK。",
                        "點擊小窗，從左到右變成粉紅色、綠色、白色、黃色，然後點擊OK。",
                        "창을 탭해서 왼쪽부터 분홍, 초록, 하양, 노랑으로 맞춘 뒤 OK를 탭하세요.",
                        "Toca las ventanas hasta que muestren rosa, verde, blanco y amarillo desde la "
                        "izquierda, y toca OK.",
                        "Tippe auf die Fenster, bis sie von links rosa, grün, weiß, gelb zeigen, "
                        "dann tippe auf OK.",
                        "Touchez les fenêtres jusqu'à obtenir rose, vert, blanc, jaune depuis la gauche, "
                        "puis touchez OK.",
                        "Нажимайте на окошки, пока слева направо не будет розовый, зелёный, белый, "
                        "жёлтый, затем нажмите OK.",
                        "Tocca le finestrelle finché da sinistra mostrano rosa, verde, bianco, giallo, "
                        "poi tocca OK.",
                        "Toque nas janelas até mostrarem rosa, verde, branco e amarelo a partir da "
                        "esquerda, depois toque em OK.",
                        "اضغط على النوافذ حتى تظهر من اليسار: وردي، أخضر، أبيض، أصفر، ثم اضغط OK.")),
        ],
    },
    6: {
        "hint": [
            page(120, T("The candy box on the shelf has opened.",
                        "棚のお菓子箱が開いたよ。",
                        "架子上的糖果盒打开了。",
                        "架子上的糖果盒打開了。",
                        "선반 위 과자 상자가 열렸어요.",
                        "La caja de caramelos del estante se ha abierto.",
                        "Die Bonbondose im Regal ist jetzt offen.",
                        "La boîte à bonbons de l'étagère s'est ouverte.",
                        "Коробка конфет на полке открылась.",
                        "La scatola di caramelle sullo scaffale si è aperta.",
                        "A caixa de doces da prateleira se abriu.",
                        "لقد انفتحت علبة الحلوى على الرف."), props={"Hiraki5": "open"}),
            page(131, T("Look inside the box.",
                        "箱の中を見てみよう。",
                        "看看盒子里面。",
                        "看看盒子裡面。",
                        "상자 안을 들여다보세요.",
                        "Mira dentro de la caja.",
                        "Sieh in die Dose hinein.",
                        "Regardez à l'intérieur de la boîte.",
                        "Загляните внутрь коробки.",
                        "Guarda dentro la scatola.",
                        "Olhe dentro da caixa.",
                        "انظر داخل العلبة."), props={"Hiraki5": "open"}),
        ],
        "answer": [
            page(120, T("Tap the candy box on the shelf.",
                        "棚のお菓子箱をタップしよう。",
                        "点击架子上的糖果盒。",
                        "點擊架子上的糖果盒。",
                        "선반 위 과자 상자를 탭하세요.",
                        "Toca la caja de caramelos del estante.",
                        "Tippe auf die Bonbondose im Regal.",
                        "Touchez la boîte à bonbons sur l'étagère.",
                        "Нажмите на коробку конфет на полке.",
                        "Tocca la scatola di caramelle sullo scaffale.",
                        "Toque na caixa de doces na prateleira.",
                        "اضغط على علبة الحلوى على الرف."), props={"Hiraki5": "open"}, tap=(0, -420)),
            page(131, T("Tap the jigsaw piece in the box to take it.",
                        "箱の中のパズルのピースをタップして手に入れよう。",
                        "点击盒子里的拼图块把它拿走。",
                        "點擊盒子裡的拼圖塊把它拿走。",
                        "상자 속 퍼즐 조각을 탭해서 가져가세요.",
                        "Toca la pieza de puzle de la caja para cogerla.",
                        "Tippe auf das Puzzleteil in der Dose, um es zu nehmen.",
                        "Touchez la pièce de puzzle dans la boîte pour la prendre.",
                        "Нажмите на кусочек пазла в коробке, чтобы взять его.",
                        "Tocca il pezzo di puzzle nella scatola per prenderlo.",
                        "Toque na peça de quebra-cabeça na caixa para pegá-la.",
                        "اضغط على قطعة الأحجية في العلبة لتأخذها."), props={"Hiraki5": "open"}, tap=(0, -100)),
        ],
    },
    # Stage 3: the macaron box, the register's key pad, jigsaw piece 3 in the cash drawer.
    7: {
        "hint": [
            page(110, T("A box of macarons sits on the middle tier of the cake tower.",
                        "ケーキタワーの中段に、マカロンの箱があるよ。",
                        "蛋糕塔的中层放着一盒马卡龙。",
                        "蛋糕塔的中層放著一盒馬卡龍。",
                        "케이크 타워 가운데 단에 마카롱 상자가 있어요.",
                        "En el piso central de la torre de pasteles hay una caja de macarons.",
                        "Auf der mittleren Etage des Tortenturms steht eine Schachtel Macarons.",
                        "Une boîte de macarons est posée sur l'étage du milieu de la tour de gâteaux.",
                        "На среднем ярусе башни из тортов стоит коробка макарон.",
                        "Sul piano centrale della torre di dolci c'è una scatola di macaron.",
                        "No andar do meio da torre de bolos há uma caixa de macarons.",
                        "على الطبقة الوسطى من برج الكعك علبة ماكرون.")),
            page(119, T("Look into the box. Which hollows hold a macaron?",
                        "箱の中を見てみよう。マカロンが入っているのはどのくぼみ？",
                        "看看盒子里。哪些格子里放着马卡龙？",
                        "看看盒子裡。哪些格子裡放著馬卡龍？",
                        "상자 안을 보세요. 어느 칸에 마카롱이 들어 있나요?",
                        "Mira dentro de la caja. ¿Qué huecos tienen un macaron?",
                        "Sieh in die Schachtel. In welchen Mulden liegt ein Macaron?",
                        "Regardez dans la boîte. Quels creux contiennent un macaron ?",
                        "Загляните в коробку. В каких ячейках лежат макароны?",
                        "Guarda nella scatola. Quali incavi contengono un macaron?",
                        "Olhe dentro da caixa. Quais espaços têm um macaron?",
                        "انظر داخل العلبة. أي التجاويف فيها ماكرون؟")),
        ],
        "answer": [
            page(110, T("Tap the macaron box on the cake tower.",
                        "ケーキタワーのマカロンの箱をタップしよう。",
                        "点击蛋糕塔上的马卡龙盒。",
                        "點擊蛋糕塔上的馬卡龍盒。",
                        "케이크 타워 위의 마카롱 상자를 탭하세요.",
                        "Toca la caja de macarons de la torre de pasteles.",
                        "Tippe auf die Macaron-Schachtel am Tortenturm.",
                        "Touchez la boîte de macarons sur la tour de gâteaux.",
                        "Нажмите на коробку макарон на башне из тортов.",
                        "Tocca la scatola di macaron sulla torre di dolci.",
                        "Toque na caixa de macarons na torre de bolos.",
                        "اضغط على علبة الماكرون على برج الكعك."), tap=(60, 260)),
            page(119, T("Macarons lie in the two left hollows of the far row, in the centre, and in both outer "
                        "hollows of the near row.",
                        "マカロンがあるのは、奥の列の左2つ、まん中、手前の列の両はし。",
                        "马卡龙放在远排左边两格、正中间，以及近排两端的格子里。",
                        "馬卡龍放在遠排左邊兩格、正中間，以及近排兩端的格子裡。",
                        "마카롱은 안쪽 줄 왼쪽 두 칸, 한가운데, 앞줄 양 끝 칸에 있어요.",
                        "Hay macarons en los dos huecos de la izquierda de la fila del fondo, en el centro y en "
                        "los dos extremos de la fila delantera.",
                        "Macarons liegen in den beiden linken Mulden der hinteren Reihe, in der Mitte und in "
                        "beiden äußeren Mulden der vorderen Reihe.",
                        "Les macarons sont dans les deux creux de gauche de la rangée du fond, au centre, et aux "
                        "deux bouts de la rangée de devant.",
                        "Макароны лежат в двух левых ячейках дальнего ряда, в центре и в обеих крайних ячейках "
                        "ближнего ряда.",
                        "I macaron sono nei due incavi a sinistra della fila in fondo, al centro e nei due incavi "
                        "esterni della fila davanti.",
                        "Há macarons nos dois espaços da esquerda da fileira do fundo, no centro e nas duas pontas "
                        "da fileira da frente.",
                        "الماكرون في التجويفين الأيسرين من الصف البعيد، وفي الوسط، وفي طرفي الصف القريب.")),
        ],
    },
    8: {
        "hint": [
            page(601, T("The register at the back of the shop has a pad of nine keys.",
                        "店の奥のレジに、9つのボタンがあるよ。",
                        "店铺后面的收银机上有九个按键。",
                        "店舖後面的收銀機上有九個按鍵。",
                        "가게 안쪽 계산대에 버튼 아홉 개가 있어요.",
                        "La caja registradora del fondo de la tienda tiene un teclado de nueve teclas.",
                        "Die Kasse hinten im Laden hat ein Feld mit neun Tasten.",
                        "La caisse au fond de la boutique a un clavier de neuf touches.",
                        "У кассы в глубине магазина есть панель из девяти клавиш.",
                        "Il registratore di cassa in fondo al negozio ha nove tasti.",
                        "A caixa registradora no fundo da loja tem um teclado de nove teclas.",
                        "في آلة النقود في آخر المتجر لوحة من تسعة أزرار.")),
            page(185, T("Press the keys where the macaron box holds a macaron. The box is seen from the same "
                        "side as the keys.",
                        "マカロンの箱でマカロンがある場所のボタンを押そう。箱はボタンと同じ向きから見てね。",
                        "按下与马卡龙盒里有马卡龙的位置相同的按键。盒子和按键是从同一侧看的。",
                        "按下與馬卡龍盒裡有馬卡龍的位置相同的按鍵。盒子和按鍵是從同一側看的。",
                        "마카롱 상자에서 마카롱이 있는 자리의 버튼을 누르세요. 상자는 버튼과 같은 방향에서 봐요.",
                        "Pulsa las teclas donde la caja tiene un macaron. La caja se ve desde el mismo lado que "
                        "las teclas.",
                        "Drücke die Tasten, wo in der Schachtel ein Macaron liegt. Die Schachtel sieht man von "
                        "derselben Seite wie die Tasten.",
                        "Appuyez sur les touches là où la boîte contient un macaron. La boîte se voit du même côté "
                        "que les touches.",
                        "Нажмите клавиши там, где в коробке лежат макароны. Коробка видна с той же стороны, что и "
                        "клавиши.",
                        "Premi i tasti dove la scatola ha un macaron. La scatola si vede dallo stesso lato dei tasti.",
                        "Aperte as teclas onde a caixa tem um macaron. A caixa é vista do mesmo lado que as teclas.",
                        "اضغط الأزرار في أماكن الماكرون في العلبة. العلبة تُرى من جهة الأزرار نفسها.")),
        ],
        "answerClass": "Answer8",
        "answer": [
            page(601, T("Tap the key pad of the register.",
                        "レジのボタンをタップしよう。",
                        "点击收银机的按键区。",
                        "點擊收銀機的按鍵區。",
                        "계산대의 버튼판을 탭하세요.",
                        "Toca el teclado de la caja registradora.",
                        "Tippe auf das Tastenfeld der Kasse.",
                        "Touchez le clavier de la caisse.",
                        "Нажмите на клавиши кассы.",
                        "Tocca i tasti del registratore di cassa.",
                        "Toque no teclado da caixa registradora.",
                        "اضغط على لوحة أزرار آلة النقود.")),
            page(185, T("Press the light keys: far row left and middle, the centre, near row left and right. "
                        "Then tap OK.",
                        "明るいボタンを押そう。奥の列の左とまん中、中央、手前の列の左と右。そしてOK。",
                        "按下浅色的按键：远排左边和中间、正中间、近排左边和右边。然后点击OK。",
                        "按下淺色的按鍵：遠排左邊和中間、正中間、近排左邊和右邊。然後點擊OK。",
                        "밝은 버튼을 누르세요. 안쪽 줄 왼쪽과 가운데, 한가운데, 앞줄 왼쪽과 오른쪽. 그리고 OK.",
                        "Pulsa las teclas claras: fila del fondo izquierda y centro, el centro, fila delantera "
                        "izquierda y derecha. Luego toca OK.",
                        "Drücke die hellen Tasten: hintere Reihe links und Mitte, die Mitte, vordere Reihe links "
                        "und rechts. Dann tippe auf OK.",
                        "Appuyez sur les touches claires : rangée du fond à gauche et au milieu, le centre, rangée "
                        "de devant à gauche et à droite. Puis touchez OK.",
                        "Нажмите светлые клавиши: дальний ряд слева и посередине, центр, ближний ряд слева и "
                        "справа. Затем нажмите OK.",
                        "Premi i tasti chiari: fila in fondo a sinistra e al centro, il centro, fila davanti a "
                        "sinistra e a destra. Poi tocca OK.",
                        "Aperte as teclas claras: fileira do fundo à esquerda e no meio, o centro, fileira da "
                        "frente à esquerda e à direita. Depois toque em OK.",
                        "اضغط الأزرار الفاتحة: الصف البعيد يسارًا ووسطًا، والمنتصف، والصف القريب يسارًا ويمينًا. "
                        "ثم اضغط OK.")),
        ],
    },
    9: {
        "hint": [
            page(601, T("The register's cash drawer has opened.",
                        "レジの引き出しが開いたよ。",
                        "收银机的钱箱打开了。",
                        "收銀機的錢箱打開了。",
                        "계산대 돈 서랍이 열렸어요.",
                        "El cajón de la caja registradora se ha abierto.",
                        "Die Geldschublade der Kasse ist aufgegangen.",
                        "Le tiroir-caisse s'est ouvert.",
                        "Денежный ящик кассы открылся.",
                        "Il cassetto del registratore di cassa si è aperto.",
                        "A gaveta da caixa registradora se abriu.",
                        "انفتح درج آلة النقود."), props={"Hikidashi2": "open"}),
            page(186, T("Look inside the cash drawer.",
                        "レジの引き出しの中を見てみよう。",
                        "看看钱箱里面。",
                        "看看錢箱裡面。",
                        "돈 서랍 안을 들여다보세요.",
                        "Mira dentro del cajón de la caja.",
                        "Sieh in die Geldschublade.",
                        "Regardez dans le tiroir-caisse.",
                        "Загляните в денежный ящик.",
                        "Guarda nel cassetto del registratore.",
                        "Olhe dentro da gaveta da caixa.",
                        "انظر داخل درج آلة النقود."), props={"Hikidashi2": "open"}),
        ],
        "answer": [
            page(601, T("Tap the register again to look into its open cash drawer.",
                        "もう一度レジをタップして、開いた引き出しをのぞこう。",
                        "再次点击收银机，看看打开的钱箱。",
                        "再次點擊收銀機，看看打開的錢箱。",
                        "계산대를 다시 탭해서 열린 돈 서랍을 보세요.",
                        "Toca otra vez la caja registradora para mirar en su cajón abierto.",
                        "Tippe noch einmal auf die Kasse, um in die offene Geldschublade zu sehen.",
                        "Touchez de nouveau la caisse pour regarder dans le tiroir ouvert.",
                        "Снова нажмите на кассу, чтобы заглянуть в открытый ящик.",
                        "Tocca di nuovo il registratore per guardare nel cassetto aperto.",
                        "Toque de novo na caixa registradora para olhar a gaveta aberta.",
                        "اضغط على آلة النقود مرة أخرى لتنظر في درجها المفتوح."), props={"Hikidashi2": "open"}),
            page(186, T("Tap the jigsaw piece in the cash drawer to take it.",
                        "引き出しの中のパズルのピースをタップして手に入れよう。",
                        "点击钱箱里的拼图块把它拿走。",
                        "點擊錢箱裡的拼圖塊把它拿走。",
                        "돈 서랍 속 퍼즐 조각을 탭해서 가져가세요.",
                        "Toca la pieza de puzle del cajón para cogerla.",
                        "Tippe auf das Puzzleteil in der Geldschublade, um es zu nehmen.",
                        "Touchez la pièce de puzzle dans le tiroir-caisse pour la prendre.",
                        "Нажмите на кусочек пазла в денежном ящике, чтобы взять его.",
                        "Tocca il pezzo di puzzle nel cassetto per prenderlo.",
                        "Toque na peça de quebra-cabeça na gaveta para pegá-la.",
                        "اضغط على قطعة الأحجية في الدرج لتأخذها."), props={"Hikidashi2": "open"}, tap=(-180, -120)),
        ],
    },
    # Stage 4: jigsaw piece 4 in the umbrella stand.
    10: {
        "hint": [
            page(101, T("Look around the entrance door. There is an umbrella stand.",
                        "入口のドアのまわりを見てみよう。かさ立てがあるよ。",
                        "看看入口门附近，那里有一个伞架。",
                        "看看入口門附近，那裡有一個傘架。",
                        "입구 문 주변을 살펴보세요. 우산꽂이가 있어요.",
                        "Mira junto a la puerta de entrada. Hay un paragüero.",
                        "Sieh dich an der Eingangstür um. Dort steht ein Schirmständer.",
                        "Regardez près de la porte d'entrée. Il y a un porte-parapluies.",
                        "Осмотритесь у входной двери. Там стоит подставка для зонтов.",
                        "Guarda vicino alla porta d'ingresso. C'è un portaombrelli.",
                        "Olhe perto da porta de entrada. Há um porta-guarda-chuvas.",
                        "انظر حول باب المدخل. هناك حامل مظلات.")),
            page(105, T("Something is at the bottom of the umbrella stand.",
                        "かさ立ての底に何かあるよ。",
                        "伞架底部有什么东西。",
                        "傘架底部有什麼東西。",
                        "우산꽂이 바닥에 무언가가 있어요.",
                        "Hay algo en el fondo del paragüero.",
                        "Unten im Schirmständer liegt etwas.",
                        "Quelque chose se trouve au fond du porte-parapluies.",
                        "На дне подставки для зонтов что-то лежит.",
                        "C'è qualcosa sul fondo del portaombrelli.",
                        "Há algo no fundo do porta-guarda-chuvas.",
                        "هناك شيء ما في قاع حامل المظلات.")),
        ],
        "answer": [
            page(101, T("Tap the umbrella stand to the right of the entrance door.",
                        "入口のドアの右にあるかさ立てをタップしよう。",
                        "点击入口门右边的伞架。",
                        "點擊入口門右邊的傘架。",
                        "입구 문 오른쪽의 우산꽂이를 탭하세요.",
                        "Toca el paragüero a la derecha de la puerta de entrada.",
                        "Tippe auf den Schirmständer rechts neben der Eingangstür.",
                        "Touchez le porte-parapluies à droite de la porte d'entrée.",
                        "Нажмите на подставку для зонтов справа от входной двери.",
                        "Tocca il portaombrelli a destra della porta d'ingresso.",
                        "Toque no porta-guarda-chuvas à direita da porta de entrada.",
                        "اضغط على حامل المظلات على يمين باب المدخل."), tap=(330, -420)),
            page(105, T("Tap the jigsaw piece at the bottom to take it.",
                        "底にあるパズルのピースをタップして手に入れよう。",
                        "点击底部的拼图块把它拿走。",
                        "點擊底部的拼圖塊把它拿走。",
                        "바닥의 퍼즐 조각을 탭해서 가져가세요.",
                        "Toca la pieza de puzle del fondo para cogerla.",
                        "Tippe auf das Puzzleteil ganz unten, um es zu nehmen.",
                        "Touchez la pièce de puzzle au fond pour la prendre.",
                        "Нажмите на кусочек пазла на дне, чтобы взять его.",
                        "Tocca il pezzo di puzzle sul fondo per prenderlo.",
                        "Toque na peça de quebra-cabeça no fundo para pegá-la.",
                        "اضغط على قطعة الأحجية في القاع لتأخذها."), tap=(0, -150)),
        ],
    },
    # Stage 5: the pudding menu card, the pudding buttons of the bookshelf box, the card key.
    11: {
        "hint": [
            page(186, T("There is a menu card in the cash drawer too.",
                        "レジの引き出しには、メニューカードも入っているよ。",
                        "钱箱里还有一张菜单卡。",
                        "錢箱裡還有一張菜單卡。",
                        "돈 서랍에는 메뉴 카드도 들어 있어요.",
                        "En el cajón de la caja también hay una carta del menú.",
                        "In der Geldschublade liegt auch eine Menükarte.",
                        "Il y a aussi une carte de menu dans le tiroir-caisse.",
                        "В денежном ящике лежит ещё и карточка меню.",
                        "Nel cassetto c'è anche un biglietto del menù.",
                        "Na gaveta da caixa também há um cardápio.",
                        "في درج آلة النقود بطاقة قائمة طعام أيضًا."), props={"Hikidashi2": "open"}),
            page(187, T("Read the pudding menu carefully: each pudding has a sauce and a body.",
                        "プリンのメニューをよく見よう。どのプリンもソースと本体の色があるよ。",
                        "仔细看看布丁菜单：每个布丁都有酱汁和布丁本体两种颜色。",
                        "仔細看看布丁菜單：每個布丁都有醬汁和布丁本體兩種顏色。",
                        "푸딩 메뉴를 잘 보세요. 푸딩마다 소스와 몸통 색이 있어요.",
                        "Lee bien el menú de pudines: cada pudin tiene una salsa y un cuerpo.",
                        "Lies die Puddingkarte genau: Jeder Pudding hat eine Soße und einen Körper.",
                        "Lisez bien le menu des puddings : chaque pudding a une sauce et un corps.",
                        "Внимательно прочитайте меню пудингов: у каждого есть соус и основа.",
                        "Leggi bene il menù dei budini: ogni budino ha una salsa e un corpo.",
                        "Leia bem o cardápio de pudins: cada pudim tem uma calda e um corpo.",
                        "اقرأ قائمة البودينغ جيدًا: لكل بودينغ صلصة وقوام."), props={"Hikidashi2": "open"}),
        ],
        "answer": [
            page(186, T("Tap the menu card in the cash drawer.",
                        "レジの引き出しのメニューカードをタップしよう。",
                        "点击钱箱里的菜单卡。",
                        "點擊錢箱裡的菜單卡。",
                        "돈 서랍 속 메뉴 카드를 탭하세요.",
                        "Toca la carta del menú del cajón.",
                        "Tippe auf die Menükarte in der Geldschublade.",
                        "Touchez la carte de menu dans le tiroir-caisse.",
                        "Нажмите на карточку меню в денежном ящике.",
                        "Tocca il biglietto del menù nel cassetto.",
                        "Toque no cardápio na gaveta da caixa.",
                        "اضغط على بطاقة القائمة في الدرج."), props={"Hikidashi2": "open"}, tap=(220, -100)),
            page(187, PUDDINGS, props={"Hikidashi2": "open"}),
        ],
    },
    12: {
        "hint": [
            page(600, T("The box on the top shelf of the bookshelf has pudding-shaped buttons on its lid.",
                        "本棚の上の段の箱のふたに、プリンの形のボタンがあるよ。",
                        "书架顶层的盒子盖上有布丁形状的按钮。",
                        "書架頂層的盒子蓋上有布丁形狀的按鈕。",
                        "책장 맨 위 칸 상자 뚜껑에 푸딩 모양 버튼이 있어요.",
                        "La caja del estante de arriba de la librería tiene botones con forma de pudin en la tapa.",
                        "Die Kiste oben im Bücherregal hat puddingförmige Knöpfe auf dem Deckel.",
                        "La boîte en haut de la bibliothèque a des boutons en forme de pudding sur son couvercle.",
                        "На крышке коробки на верхней полке книжного шкафа есть кнопки в форме пудингов.",
                        "La scatola sul ripiano alto della libreria ha bottoni a forma di budino sul coperchio.",
                        "A caixa na prateleira de cima da estante tem botões em forma de pudim na tampa.",
                        "على غطاء العلبة في الرف العلوي من خزانة الكتب أزرار على شكل بودينغ.")),
            page(610, T("Each pudding has a top and a bottom part that change colour. Copy the pudding menu.",
                        "プリンは上と下で色が変わるよ。メニューのとおりにしよう。",
                        "每个布丁的上半和下半都会变色。照着布丁菜单来。",
                        "每個布丁的上半和下半都會變色。照著布丁菜單來。",
                        "푸딩마다 윗부분과 아랫부분의 색이 바뀌어요. 푸딩 메뉴대로 맞추세요.",
                        "Cada pudin tiene una parte de arriba y otra de abajo que cambian de color. Copia el menú "
                        "de pudines.",
                        "Jeder Pudding hat einen oberen und einen unteren Teil, die die Farbe wechseln. Richte "
                        "dich nach der Puddingkarte.",
                        "Chaque pudding a une partie haute et une partie basse qui changent de couleur. Recopiez "
                        "le menu des puddings.",
                        "У каждого пудинга верх и низ меняют цвет. Повторите меню пудингов.",
                        "Ogni budino ha una parte alta e una bassa che cambiano colore. Copia il menù dei budini.",
                        "Cada pudim tem uma parte de cima e uma de baixo que mudam de cor. Copie o cardápio de "
                        "pudins.",
                        "لكل بودينغ جزء علوي وجزء سفلي يتغير لونهما. انسخ قائمة البودينغ.")),
        ],
        "answerClass": "Answer12",
        "answer": [
            page(600, T("Tap the box on the top shelf of the bookshelf.",
                        "本棚の上の段の箱をタップしよう。",
                        "点击书架顶层的盒子。",
                        "點擊書架頂層的盒子。",
                        "책장 맨 위 칸의 상자를 탭하세요.",
                        "Toca la caja del estante de arriba de la librería.",
                        "Tippe auf die Kiste oben im Bücherregal.",
                        "Touchez la boîte en haut de la bibliothèque.",
                        "Нажмите на коробку на верхней полке книжного шкафа.",
                        "Tocca la scatola sul ripiano alto della libreria.",
                        "Toque na caixa na prateleira de cima da estante.",
                        "اضغط على العلبة في الرف العلوي من خزانة الكتب.")),
            page(610, T("Set the parts as shown. Then tap OK.",
                        "見本のとおりに色を合わせよう。そしてOK。",
                        "按照示范设置各部分的颜色，然后点击OK。",
                        "按照示範設定各部分的顏色，然後點擊OK。",
                        "보이는 대로 색을 맞추세요. 그리고 OK.",
                        "Pon las partes como se muestra. Luego toca OK.",
                        "Stelle die Teile wie gezeigt ein. Dann tippe auf OK.",
                        "Réglez les parties comme montré. Puis touchez OK.",
                        "Выставьте части, как показано. Затем нажмите OK.",
                        "Imposta le parti come mostrato. Poi tocca OK.",
                        "Ajuste as partes como mostrado. Depois toque em OK.",
                        "اضبط الأجزاء كما يظهر. ثم اضغط OK.")),
        ],
    },
    13: {
        "hint": [
            page(600, T("The box on the bookshelf has opened.",
                        "本棚の箱が開いたよ。",
                        "书架上的盒子打开了。",
                        "書架上的盒子打開了。",
                        "책장의 상자가 열렸어요.",
                        "La caja de la librería se ha abierto.",
                        "Die Kiste im Bücherregal ist aufgegangen.",
                        "La boîte de la bibliothèque s'est ouverte.",
                        "Коробка на книжном шкафу открылась.",
                        "La scatola della libreria si è aperta.",
                        "A caixa da estante se abriu.",
                        "انفتحت العلبة على خزانة الكتب.")),
            page(612, T("Take what is inside the box.",
                        "箱の中のものを手に入れよう。",
                        "把盒子里的东西拿出来。",
                        "把盒子裡的東西拿出來。",
                        "상자 안에 든 것을 가져가세요.",
                        "Coge lo que hay dentro de la caja.",
                        "Nimm, was in der Kiste liegt.",
                        "Prenez ce qu'il y a dans la boîte.",
                        "Возьмите то, что лежит в коробке.",
                        "Prendi quello che c'è nella scatola.",
                        "Pegue o que está dentro da caixa.",
                        "خذ ما بداخل العلبة.")),
        ],
        "answer": [
            page(600, T("Tap the open box on the bookshelf.",
                        "本棚の開いた箱をタップしよう。",
                        "点击书架上打开的盒子。",
                        "點擊書架上打開的盒子。",
                        "책장 위의 열린 상자를 탭하세요.",
                        "Toca la caja abierta de la librería.",
                        "Tippe auf die offene Kiste im Bücherregal.",
                        "Touchez la boîte ouverte sur la bibliothèque.",
                        "Нажмите на открытую коробку на книжном шкафу.",
                        "Tocca la scatola aperta sulla libreria.",
                        "Toque na caixa aberta na estante.",
                        "اضغط على العلبة المفتوحة على خزانة الكتب.")),
            page(612, T("Tap the card key in the box to take it.",
                        "箱の中のカードキーをタップして手に入れよう。",
                        "点击盒子里的门卡把它拿走。",
                        "點擊盒子裡的門卡把它拿走。",
                        "상자 속 카드키를 탭해서 가져가세요.",
                        "Toca la tarjeta llave de la caja para cogerla.",
                        "Tippe auf die Schlüsselkarte in der Kiste, um sie zu nehmen.",
                        "Touchez la carte-clé dans la boîte pour la prendre.",
                        "Нажмите на ключ-карту в коробке, чтобы взять её.",
                        "Tocca la tessera chiave nella scatola per prenderla.",
                        "Toque no cartão-chave na caixa para pegá-lo.",
                        "اضغط على البطاقة المفتاح في العلبة لتأخذها.")),
        ],
    },
}

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "position": [0, 0]}


def centred(size, position):
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": list(size), "position": list(position)}


# ---------------------------------------------------------------- pictures

def png_bytes(w, h, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def picture(side, inside):
    """inside(x, y) -> RGBA or None, x and y from -1 to 1 (y up), sampled 4x4 per pixel."""
    rows = []
    for py in range(side):
        row = []
        for px in range(side):
            acc = [0, 0, 0, 0]
            for sy in range(4):
                for sx in range(4):
                    x = (px + (sx + 0.5) / 4) / side * 2 - 1
                    y = 1 - (py + (sy + 0.5) / 4) / side * 2
                    c = inside(x, y)
                    if c:
                        for i in range(3):
                            acc[i] += c[i] * c[3]
                        acc[3] += c[3]
            a = acc[3] / 16
            row += ([round(acc[i] / acc[3]) for i in range(3)] + [round(a)]) if acc[3] else [0, 0, 0, 0]
        rows.append(row)
    return png_bytes(side, side, rows)


def arrow(direction):
    def inside(x, y):
        x *= direction
        if abs(y) < 0.8 and -0.55 <= x <= 0.6 and abs(y) <= (0.6 - x) * 0.8 / 1.15:
            return (255, 255, 255, 255)
        if x * x + y * y <= 0.95:
            return (110, 70, 40, 200)
        return None
    return picture(96, inside)


def close_mark(x, y):
    if x * x + y * y > 0.95:
        return None
    if abs(x - y) < 0.16 and abs(x) < 0.5 or abs(x + y) < 0.16 and abs(x) < 0.5:
        return (255, 255, 255, 255)
    return (110, 70, 40, 220)


def ring(colour, width):
    def inside(x, y):
        r = (x * x + y * y) ** 0.5
        return colour if 0.92 - width <= r <= 0.92 else None
    return inside


PICTURES = {
    "ArrowRight": lambda: arrow(1),
    "ArrowLeft": lambda: arrow(-1),
    "Close": lambda: picture(96, close_mark),
    "TapMark": lambda: picture(128, ring((255, 210, 40, 255), 0.2)),
    "TapMarkOff": lambda: picture(128, ring((255, 255, 255, 150), 0.1)),
}

# ---------------------------------------------------------------- templates

GENERATED = "generated by tools/make_hint_content.py; edit the table there"


def picture_node(name, sprite, rect=FULL):
    return {"name": name, "rect": rect,
            "components": [{"type": "Image", "sprite": sprite, "raycastTarget": False}]}


def button_part(name, component, handler, rect, picture_child):
    return {"//": GENERATED, "name": name, "rect": rect,
            "components": [{"type": "Image", "color": [255, 255, 255, 0], "raycastTarget": True},
                           {"type": "Button", "onClick": [{"message": handler}]},
                           {"type": component}],
            "children": [picture_child]}


def parts():
    return {
        "HintRightButton": button_part(
            "HintRightButton", "HintRightButton", "OnHintRightButton", centred((170, 170), (260, -378)),
            {"name": "RightImageObj", "rect": FULL, "children": [picture_node("Image", "Hint/Images/ArrowRight")]}),
        "HintLeftButton": button_part(
            "HintLeftButton", "HintLeftButton", "OnHintLeftButton", centred((170, 170), (-260, -378)),
            {"name": "LeftImageObj", "rect": FULL, "children": [picture_node("Image", "Hint/Images/ArrowLeft")]}),
        "HintAnswerButton": button_part(
            "HintAnswerButton", "HintAnswerButton", "OnHintAnswerButton", centred((300, 130), (250, -378)),
            {"name": "AnswerImageObj", "rect": FULL,
             "components": [{"type": "Image", "color": [110, 70, 40, 230], "raycastTarget": False}],
             "children": [{"name": "Text", "rect": FULL,
                           "components": [{"type": "Text", "term": "Answer", "fontSize": 48,
                                           "color": [255, 255, 255, 255], "alignment": 4}]}]}),
        "HintCloseButton": button_part(
            "HintCloseButton", "HintCloseButton", "OnHintCloseButton", centred((130, 130), (450, 510)),
            picture_node("CloseImage", "Hint/Images/Close")),
        "HintItemBG": {"//": GENERATED, "name": "HintItemBG", "active": False, "rect": FULL,
                       "components": [{"type": "Image", "color": [30, 20, 10, 170], "raycastTarget": False}]},
    }


def prop_flags(props):
    out = {}
    for prop, state in props.items():
        kind = "Hikidashi" if prop.startswith("Hikidashi") else "Hiraki"
        n = prop[len(kind):]
        out["m_On%s%s%s" % (kind, n, "Open" if state == "open" else "Close")] = True
    return out


def page_node(i, p, term, title):
    comp = {"type": "HintPage"}
    comp.update(prop_flags(p["props"]))
    children = [{
        "name": "Panel", "rect": centred((1000, 330), (0, 760)),
        "components": [{"type": "Image", "color": [255, 250, 240, 235], "raycastTarget": False}],
        "children": [
            {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "size": [-60, 70], "position": [0, -45]},
             "components": [{"type": "Text", "term": title, "fontSize": 36, "color": [150, 100, 60, 255],
                             "alignment": 0}]},
            {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-60, -100], "position": [0, -25]},
             "components": [{"type": "Text", "term": term, "fontSize": 44, "color": [60, 40, 30, 255],
                             "alignment": 4}]},
        ],
    }]
    if p["tap"]:
        children.append({
            "name": "TapMark", "rect": centred((240, 240), p["tap"]),
            "components": [{"type": "Image", "sprite": "Hint/Images/TapMarkOff", "raycastTarget": False},
                           {"type": "HintTapImage", "m_TapImage": "Page%d/TapMark" % i, "m_TapSprite": "Hint/Images/TapMark",
                            "m_TapOffSprite": "Hint/Images/TapMarkOff"}]})
    return {"name": "Page%d" % i, "active": False, "rect": FULL, "components": [comp], "children": children}


def walkthrough(kind, number, pages, component):
    prefix = "Hint" if kind == "hint" else "Answer"
    root = {"type": component, "m_ScreenNo": [p["screen"] for p in pages]}
    if kind == "hint":
        root["m_OnAnswer"] = True
    changed = set()
    for p in pages:
        changed.update(p["props"].keys())
    for prop in sorted(changed):
        k = "Hikidashi" if prop.startswith("Hikidashi") else "Hiraki"
        root["m_OnChange%sState%s" % (k, prop[len(k):])] = True
    children = [{"template": "Hint/Parts/HintItemBG"}]
    terms = {}
    for i, p in enumerate(pages, 1):
        term = "%s/%d/%d" % (prefix, number, i)
        terms[term] = p["text"]
        children.append(page_node(i, p, term, prefix))
    children += [{"template": "Hint/Parts/HintRightButton"}, {"template": "Hint/Parts/HintLeftButton"}]
    if kind == "hint":
        children.append({"template": "Hint/Parts/HintAnswerButton"})
    children.append({"template": "Hint/Parts/HintCloseButton"})
    return {"//": GENERATED, "name": "%s%d" % (prefix, number), "rect": FULL, "components": [root],
            "children": children}, terms


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def dump(doc):
    return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for name, make in PICTURES.items():
        data = make()
        os.makedirs(os.path.join(content, "Hint", "Images"), exist_ok=True)
        with open(os.path.join(content, "Hint", "Images", name + ".png"), "wb") as f:
            f.write(data)
    for name, doc in parts().items():
        write(os.path.join(content, "Hint", "Parts", name + ".json"), dump(doc))
    rows = []
    for number in sorted(WALKTHROUGHS):
        w = WALKTHROUGHS[number]
        for kind, folder in (("hint", "Hint"), ("answer", "Answer")):
            component = w.get(kind + "Class", "HintBase" if kind == "hint" else "AnswerBase")
            doc, terms = walkthrough(kind, number, w[kind], component)
            write(os.path.join(content, folder, "%s%d.json" % (folder, number)), dump(doc))
            for term, texts in terms.items():
                missing = [l for l in LANGS if not texts.get(l)]
                if missing:
                    sys.exit("%s lacks %s" % (term, ", ".join(missing)))
                rows.append(dict({"term": term}, **texts))
    sheet = {"//": "The hints' and answers' texts, " + GENERATED,
             "sheets": [{"name": "Hints", "list": rows}]}
    write(os.path.join(content, "Localization", "Terms", "Hints.json"),
          "{\n \"//\": " + json.dumps(sheet["//"]) + ",\n \"sheets\": [\n  {\n   \"name\": \"Hints\",\n   \"list\": [\n" +
          ",\n".join("    " + json.dumps(r, ensure_ascii=False) for r in rows) + "\n   ]\n  }\n ]\n}\n")


if __name__ == "__main__":
    main()
