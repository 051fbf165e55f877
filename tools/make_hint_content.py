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
import re
import struct
import sys
import zlib

LANGS = ["en", "ja", "zh-CN", "zh-TW", "ko", "es", "de", "fr", "ru", "it", "pt", "ar"]


def T(en, ja, zh_cn, zh_tw, ko, es, de, fr, ru, it, pt, ar):
    return dict(zip(LANGS, [en, ja, zh_cn, zh_tw, ko, es, de, fr, ru, it, pt, ar]))


def page(screen, text, props=None, tap=None):
    """tap: a canvas point, or the name of the screen's own tap area (its place is read from the
    screen's template, so the mark follows the room; a screen not built yet gets no mark)."""
    return {"screen": screen, "text": text, "props": props or {}, "tap": tap}


# Nouns go into the sentence frames below in the one form every frame takes: with their article,
# German in the accusative, Russian in the accusative, Korean bare (the particle is picked by the
# noun's last syllable).
N = T


def _korean_particles(text):
    def pick(m):
        last, particle = m.group(1), m.group(2)
        code = ord(last) - 0xAC00
        final = code % 28 if 0 <= code < 11172 else 0
        if particle == "(으)로":
            return last + ("으로" if final not in (0, 8) else "로")
        pair = {"을(를)": ("을", "를"), "이(가)": ("이", "가"), "은(는)": ("은", "는")}[particle]
        return last + (pair[0] if final else pair[1])
    return re.sub(r"(.)(을\(를\)|이\(가\)|은\(는\)|\(으\)로)", pick, text)


CONTRACTIONS = {
    "es": [(" a el ", " al "), (" de el ", " del ")],
    "fr": [(" à le ", " au "), (" de le ", " du "), (" à les ", " aux "), (" de les ", " des ")],
    "pt": [(" em o ", " no "), (" em a ", " na "), (" de o ", " do "), (" de a ", " da "), (" a o ", " ao ")],
}


def say(frame, *nouns):
    out = {}
    for lang in LANGS:
        text = frame[lang].format(*[n[lang] for n in nouns])
        if lang == "ko":
            text = _korean_particles(text)
        for a, b in CONTRACTIONS.get(lang, []):
            text = text.replace(a, b)
        out[lang] = text[0].upper() + text[1:] if lang in ("en", "es", "de", "fr", "ru", "it", "pt") else text
    return out


LOOK = T("Look closely at {0}.", "{0}をよく見てみよう。", "仔细看看{0}。", "仔細看看{0}。", "{0}을(를) 잘 살펴보세요.",
         "Mira bien {0}.", "Sieh dir {0} genau an.", "Regardez bien {0}.", "Внимательно осмотрите {0}.",
         "Guarda bene {0}.", "Observe bem {0}.", "انظر جيدًا إلى {0}.")
TAP = T("Tap {0}.", "{0}をタップしよう。", "点击{0}。", "點擊{0}。", "{0}을(를) 탭하세요.", "Toca {0}.", "Tippe auf {0}.",
        "Touchez {0}.", "Нажмите на {0}.", "Tocca {0}.", "Toque em {0}.", "اضغط على {0}.")
TAKE = T("Tap {0} to take it.", "{0}をタップして手に入れよう。", "点击{0}把它拿到手。", "點擊{0}把它拿到手。",
         "{0}을(를) 탭해서 가져가세요.", "Toca {0} y se guardará en tus objetos.", "Nimm {0} mit einem Tipp.",
         "Touchez {0} pour l'ajouter à vos objets.", "Нажмите на {0}, чтобы взять.",
         "Tocca {0}: finirà tra i tuoi oggetti.", "Toque em {0} e guarde nos seus itens.",
         "اضغط على {0} فيُضاف إلى أغراضك.")
USE = T("Select {0} in the item bar, then tap {1}.", "アイテム欄で{0}を選んで、{1}をタップしよう。",
        "在道具栏选中{0}，然后点击{1}。", "在道具欄選取{0}，然後點擊{1}。",
        "아이템 창에서 {0}을(를) 선택하고 {1}을(를) 탭하세요.", "Selecciona {0} en la barra de objetos y toca {1}.",
        "Wähle {0} in der Gegenstandsleiste und tippe auf {1}.",
        "Sélectionnez {0} dans la barre d'objets, puis touchez {1}.",
        "Выберите {0} на панели предметов и нажмите на {1}.",
        "Seleziona {0} nella barra degli oggetti e tocca {1}.", "Selecione {0} na barra de itens e toque em {1}.",
        "اختر {0} من شريط الأغراض ثم اضغط على {1}.")


def tap_through(screen, thing, button, close_up, hint, answer, tap=None, seen=None):
    """The commonest walkthrough: a thing on a screen, then its close-up. The hint looks at the thing (or
    reads `seen`), then gives the close-up's hint; the answer taps the thing (`button`: a tap area or a
    canvas point, None for no mark), then tells what to do on the close-up (`tap`: where)."""
    return {"hint": [page(screen, seen or say(LOOK, thing)), page(close_up, hint)],
            "answer": [page(screen, say(TAP, thing), tap=button), page(close_up, answer, tap=tap)]}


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

CABINET = N("the display cabinet", "飾り棚", "展示柜", "展示櫃", "진열장", "la vitrina", "die Vitrine", "la vitrine", "витрину",
            "la vetrina", "a vitrine", "خزانة العرض")
KONPEITO_JAR = N("the konpeito jar on the candy shelf", "お菓子棚の金平糖のびん", "糖果架上的金平糖罐", "糖果架上的金平糖罐", "과자 선반의 별사탕 병",
                 "el tarro de konpeito del estante de dulces", "das Konpeito-Glas im Süßigkeitenregal",
                 "le bocal de konpeito sur l'étagère à bonbons", "банку конпэйто на полке со сладостями",
                 "il barattolo di konpeito sullo scaffale dei dolci", "o pote de konpeito na prateleira de doces",
                 "برطمان الكونبيتو على رف الحلوى")
CANDY_BOX = N("the candy box on the shelf", "棚のお菓子箱", "架子上的糖果盒", "架子上的糖果盒", "선반 위 과자 상자", "la caja de caramelos del estante",
              "die Bonbondose im Regal", "la boîte à bonbons sur l'étagère", "коробку конфет на полке",
              "la scatola di caramelle sullo scaffale", "a caixa de doces na prateleira", "علبة الحلوى على الرف")
MACARON_BOX = N("the macaron box on the cake tower", "ケーキタワーのマカロンの箱", "蛋糕塔上的马卡龙盒", "蛋糕塔上的馬卡龍盒", "케이크 타워 위의 마카롱 상자",
                "la caja de macarons de la torre de pasteles", "die Macaron-Schachtel am Tortenturm",
                "la boîte de macarons sur la tour de gâteaux", "коробку макарон на башне из тортов",
                "la scatola di macaron sulla torre di dolci", "a caixa de macarons na torre de bolos",
                "علبة الماكرون على برج الكعك")
KEY_PAD = N("the key pad of the register", "レジのボタン", "收银机的按键区", "收銀機的按鍵區", "계산대의 버튼판", "el teclado de la caja registradora",
            "das Tastenfeld der Kasse", "le clavier de la caisse", "клавиши кассы", "i tasti del registratore di cassa",
            "o teclado da caixa registradora", "لوحة أزرار آلة النقود")
UMBRELLA_STAND = N("the umbrella stand to the right of the entrance door", "入口のドアの右にあるかさ立て", "入口门右边的伞架", "入口門右邊的傘架",
                   "입구 문 오른쪽의 우산꽂이", "el paragüero a la derecha de la puerta de entrada",
                   "den Schirmständer rechts neben der Eingangstür", "le porte-parapluies à droite de la porte d'entrée",
                   "подставку для зонтов справа от входной двери", "il portaombrelli a destra della porta d'ingresso",
                   "o porta-guarda-chuvas à direita da porta de entrada", "حامل المظلات على يمين باب المدخل")
MENU_CARD = N("the menu card in the cash drawer", "レジの引き出しのメニューカード", "钱箱里的菜单卡", "錢箱裡的菜單卡", "돈 서랍 속 메뉴 카드",
              "la carta del menú del cajón", "die Menükarte in der Geldschublade", "la carte de menu dans le tiroir-caisse",
              "карточку меню в денежном ящике", "il biglietto del menù nel cassetto", "o cardápio na gaveta da caixa",
              "بطاقة القائمة في الدرج")
PUDDING_BOX = N("the box on the top shelf of the bookshelf", "本棚の上の段の箱", "书架顶层的盒子", "書架頂層的盒子", "책장 맨 위 칸의 상자",
                "la caja del estante de arriba de la librería", "die Kiste oben im Bücherregal",
                "la boîte en haut de la bibliothèque", "коробку на верхней полке книжного шкафа",
                "la scatola sul ripiano alto della libreria", "a caixa na prateleira de cima da estante",
                "العلبة في الرف العلوي من خزانة الكتب")
OPEN_PUDDING_BOX = N("the open box on the bookshelf", "本棚の開いた箱", "书架上打开的盒子", "書架上打開的盒子", "책장 위의 열린 상자",
                     "la caja abierta de la librería", "die offene Kiste im Bücherregal",
                     "la boîte ouverte sur la bibliothèque", "открытую коробку на книжном шкафу",
                     "la scatola aperta sulla libreria", "a caixa aberta na estante", "العلبة المفتوحة على خزانة الكتب")


def cash_drawer(screen, text, tap=None):
    """A page with the register's cash drawer pulled open."""
    return page(screen, text, {"Hikidashi2": "open"}, tap)


# hint number: {"hint": [pages], "answer": [pages], optional "hintClass"/"answerClass"}
WALKTHROUGHS = {
    # Stage 1: the cupboard of the display cabinet, the drawer inside it, jigsaw piece 1.
    1: tap_through(100, CABINET, "ScreenButton110", 110,
                   seen=T("Look closely at the display cabinet with the cake tower.", "ケーキタワーがのった飾り棚をよく見てみよう。",
                          "仔细看看放着蛋糕塔的展示柜。", "仔細看看放著蛋糕塔的展示櫃。", "케이크 타워가 놓인 진열장을 잘 살펴보세요.",
                          "Mira de cerca la vitrina con la torre de pasteles.",
                          "Sieh dir die Vitrine mit dem Tortenturm genau an.",
                          "Regardez de près la vitrine avec la tour de gâteaux.",
                          "Внимательно осмотрите витрину с башней из тортов.", "Guarda bene la vetrina con la torre di dolci.",
                          "Observe bem a vitrine com a torre de bolos.", "انظر جيدًا إلى خزانة العرض التي عليها برج الكعك."),
                   hint=T("The cabinet has a cupboard door at the bottom.", "飾り棚の下のほうに扉があるよ。", "展示柜下方有一扇柜门。", "展示櫃下方有一扇櫃門。",
                          "진열장 아래쪽에 문이 있어요.", "La vitrina tiene una puerta de armario abajo.",
                          "Unten an der Vitrine ist eine Schranktür.", "La vitrine a une porte de placard en bas.",
                          "Внизу витрины есть дверца шкафчика.", "In basso la vetrina ha uno sportello.",
                          "A vitrine tem uma porta de armário embaixo.", "في أسفل الخزانة باب صغير."),
                   answer=T("Tap the cupboard door to open it.", "下の扉をタップして開けよう。", "点击柜门把它打开。", "點擊櫃門把它打開。", "아래쪽 문을 탭해서 여세요.",
                            "Toca la puerta del armario para abrirla.", "Tippe auf die Schranktür, um sie zu öffnen.",
                            "Touchez la porte du placard pour l'ouvrir.", "Нажмите на дверцу шкафчика, чтобы открыть её.",
                            "Tocca lo sportello per aprirlo.", "Toque na porta do armário para abri-la.",
                            "اضغط على باب الخزانة لفتحه."), tap=(0, -380)),
    2: {
        "hint": [
            page(111, T("There is a small drawer inside the cupboard.", "扉の中に小さな引き出しがあるよ。", "柜子里有一个小抽屉。", "櫃子裡有一個小抽屜。",
                        "문 안에 작은 서랍이 있어요.", "Dentro del armario hay un cajón pequeño.",
                        "Im Schrank ist eine kleine Schublade.", "Il y a un petit tiroir dans le placard.",
                        "Внутри шкафчика есть маленький ящик.", "Dentro lo sportello c'è un cassettino.",
                        "Dentro do armário há uma gavetinha.", "يوجد درج صغير داخل الخزانة."), props={"Hiraki1": "open"}),
        ],
        "answer": [
            page(111, T("Tap the small drawer to pull it out.", "小さな引き出しをタップして引き出そう。", "点击小抽屉把它拉出来。", "點擊小抽屜把它拉出來。",
                        "작은 서랍을 탭해서 당겨 여세요.", "Toca el cajón pequeño para abrirlo.",
                        "Tippe auf die kleine Schublade, um sie herauszuziehen.", "Touchez le petit tiroir pour l'ouvrir.",
                        "Нажмите на маленький ящик, чтобы выдвинуть его.", "Tocca il cassettino per aprirlo.",
                        "Toque na gavetinha para puxá-la.", "اضغط على الدرج الصغير لسحبه."), props={"Hiraki1": "open"}, tap=(0, -340)),
        ],
    },
    3: {
        "hint": [
            page(112, T("Something is lying in the drawer.", "引き出しの中に何かあるよ。", "抽屉里放着什么东西。", "抽屜裡放著什麼東西。", "서랍 안에 무언가가 있어요.",
                        "Hay algo dentro del cajón.", "In der Schublade liegt etwas.",
                        "Quelque chose se trouve dans le tiroir.", "В ящике что-то лежит.", "C'è qualcosa nel cassetto.",
                        "Há algo dentro da gaveta.", "هناك شيء ما في الدرج."), props={"Hiraki1": "open", "Hikidashi1": "open"}),
        ],
        "answer": [
            page(112, T("Tap the jigsaw piece in the drawer to take it.", "引き出しの中のパズルのピースをタップして手に入れよう。", "点击抽屉里的拼图块把它拿走。",
                        "點擊抽屜裡的拼圖塊把它拿走。", "서랍 속 퍼즐 조각을 탭해서 가져가세요.", "Toca la pieza de puzle del cajón para cogerla.",
                        "Tippe auf das Puzzleteil in der Schublade, um es zu nehmen.",
                        "Touchez la pièce de puzzle dans le tiroir pour la prendre.",
                        "Нажмите на кусочек пазла в ящике, чтобы взять его.",
                        "Tocca il pezzo di puzzle nel cassetto per prenderlo.",
                        "Toque na peça de quebra-cabeça na gaveta para pegá-la.", "اضغط على قطعة الأحجية في الدرج لتأخذها."),
                      props={"Hiraki1": "open", "Hikidashi1": "open"}, tap=(0, -100)),
        ],
    },
    # Stage 2: the konpeito jar's label, the star windows of the candy box lid, jigsaw piece 2.
    4: tap_through(120, KONPEITO_JAR, "ScreenButton125", 125,
                   seen=T("The candy shelf by the cafe door holds a jar of konpeito.", "カフェの扉のそばのお菓子棚に、金平糖のびんがあるよ。",
                          "咖啡厅门旁的糖果架上有一罐金平糖。", "咖啡廳門旁的糖果架上有一罐金平糖。", "카페 문 옆 과자 선반에 별사탕 병이 있어요.",
                          "En el estante de dulces junto a la puerta del café hay un tarro de konpeito.",
                          "Im Süßigkeitenregal an der Cafétür steht ein Glas Konpeito.",
                          "Sur l'étagère à bonbons près de la porte du café, il y a un bocal de konpeito.",
                          "На полке со сладостями у двери в кафе стоит банка конпэйто.",
                          "Sullo scaffale dei dolci vicino alla porta del caffè c'è un barattolo di konpeito.",
                          "Na prateleira de doces junto à porta do café há um pote de konpeito.",
                          "على رف الحلوى بجانب باب المقهى برطمان من حلوى الكونبيتو."),
                   hint=T("Read the label on the jar carefully.", "びんのラベルをよく見てみよう。", "仔细看看罐子上的标签。", "仔細看看罐子上的標籤。",
                          "병에 붙은 라벨을 잘 보세요.", "Lee con atención la etiqueta del tarro.",
                          "Sieh dir das Etikett auf dem Glas genau an.", "Lisez attentivement l'étiquette du bocal.",
                          "Внимательно рассмотрите этикетку на банке.", "Leggi con attenzione l'etichetta del barattolo.",
                          "Leia com atenção o rótulo do pote.", "اقرأ الملصق على البرطمان بعناية."),
                   answer=T("The label shows four konpeito in a row: pink, green, white, yellow.",
                            "ラベルには金平糖が4つ並んでいるよ。ピンク、緑、白、黄色。", "标签上并排画着四颗金平糖：粉色、绿色、白色、黄色。", "標籤上並排畫著四顆金平糖：粉紅色、綠色、白色、黃色。",
                            "라벨에 별사탕 네 개가 나란히 있어요. 분홍, 초록, 하양, 노랑.",
                            "La etiqueta muestra cuatro konpeito en fila: rosa, verde, blanco, amarillo.",
                            "Das Etikett zeigt vier Konpeito in einer Reihe: rosa, grün, weiß, gelb.",
                            "L'étiquette montre quatre konpeito alignés : rose, vert, blanc, jaune.",
                            "На этикетке четыре конпэйто в ряд: розовый, зелёный, белый, жёлтый.",
                            "L'etichetta mostra quattro konpeito in fila: rosa, verde, bianco, giallo.",
                            "O rótulo mostra quatro konpeito em fila: rosa, verde, branco, amarelo.",
                            "يُظهر الملصق أربع حبات كونبيتو في صف: وردي، أخضر، أبيض، أصفر.")),
    5: {
        "hint": [
            page(130, T("Each star window on the candy box lid changes colour when tapped. The jar label shows the order.",
                        "お菓子箱のふたの星の窓は、タップすると色が変わるよ。順番はびんのラベルに。", "糖果盒盖上的星形小窗点一下就会变色。顺序就在罐子的标签上。",
                        "糖果盒蓋上的星形小窗點一下就會變色。順序就在罐子的標籤上。", "과자 상자 뚜껑의 별 모양 창은 탭하면 색이 바뀌어요. 순서는 병의 라벨에 있어요.",
                        "Cada ventana de estrella de la tapa cambia de color al tocarla. La etiqueta del tarro da el orden.",
                        "Jedes Sternfenster auf dem Deckel der Bonbondose wechselt beim Tippen die Farbe. Das Etikett des "
                        "Glases verrät die Reihenfolge.",
                        "Chaque fenêtre en étoile du couvercle change de couleur quand on la touche. L'étiquette du bocal "
                        "donne l'ordre.",
                        "Каждое окошко-звёздочка на крышке коробки меняет цвет при нажатии. Порядок — на этикетке банки.",
                        "Ogni finestrella a stella sul coperchio cambia colore quando la tocchi. L'etichetta del "
                        "barattolo dà l'ordine.",
                        "Cada janela de estrela na tampa muda de cor ao ser tocada. O rótulo do pote mostra a ordem.",
                        "كل نافذة نجمية على غطاء علبة الحلوى يتغير لونها عند الضغط عليها. الترتيب على ملصق البرطمان.")),
        ],
        "answer": [
            page(130, T("Tap the windows until they show pink, green, white, yellow from the left, then tap OK.",
                        "窓をタップして、左からピンク、緑、白、黄色にしたらOKをタップ。", "点击小窗，从左到右变成粉色、绿色、白色、黄色，然后点击OK。",
                        "點擊小窗，從左到右變成粉紅色、綠色、白色、黃色，然後點擊OK。", "창을 탭해서 왼쪽부터 분홍, 초록, 하양, 노랑으로 맞춘 뒤 OK를 탭하세요.",
                        "Toca las ventanas hasta que muestren rosa, verde, blanco y amarillo desde la izquierda, y toca OK.",
                        "Tippe auf die Fenster, bis sie von links rosa, grün, weiß, gelb zeigen, dann tippe auf OK.",
                        "Touchez les fenêtres jusqu'à obtenir rose, vert, blanc, jaune depuis la gauche, puis touchez OK.",
                        "Нажимайте на окошки, пока слева направо не будет розовый, зелёный, белый, жёлтый, затем нажмите "
                        "OK.", "Tocca le finestrelle finché da sinistra mostrano rosa, verde, bianco, giallo, poi tocca OK.",
                        "Toque nas janelas até mostrarem rosa, verde, branco e amarelo a partir da esquerda, depois toque "
                        "em OK.", "اضغط على النوافذ حتى تظهر من اليسار: وردي، أخضر، أبيض، أصفر، ثم اضغط OK.")),
        ],
    },
    6: {
        "hint": [
            page(120, T("The candy box on the shelf has opened.", "棚のお菓子箱が開いたよ。", "架子上的糖果盒打开了。", "架子上的糖果盒打開了。",
                        "선반 위 과자 상자가 열렸어요.", "La caja de caramelos del estante se ha abierto.",
                        "Die Bonbondose im Regal ist jetzt offen.", "La boîte à bonbons de l'étagère s'est ouverte.",
                        "Коробка конфет на полке открылась.", "La scatola di caramelle sullo scaffale si è aperta.",
                        "A caixa de doces da prateleira se abriu.", "لقد انفتحت علبة الحلوى على الرف."), props={"Hiraki5": "open"}),
            page(131, T("Look inside the box.", "箱の中を見てみよう。", "看看盒子里面。", "看看盒子裡面。", "상자 안을 들여다보세요.",
                        "Mira dentro de la caja.", "Sieh in die Dose hinein.", "Regardez à l'intérieur de la boîte.",
                        "Загляните внутрь коробки.", "Guarda dentro la scatola.", "Olhe dentro da caixa.",
                        "انظر داخل العلبة."), props={"Hiraki5": "open"}),
        ],
        "answer": [
            page(120, say(TAP, CANDY_BOX), props={"Hiraki5": "open"}, tap="ScreenButton130"),
            page(131, T("Tap the jigsaw piece in the box to take it.", "箱の中のパズルのピースをタップして手に入れよう。", "点击盒子里的拼图块把它拿走。",
                        "點擊盒子裡的拼圖塊把它拿走。", "상자 속 퍼즐 조각을 탭해서 가져가세요.", "Toca la pieza de puzle de la caja para cogerla.",
                        "Tippe auf das Puzzleteil in der Dose, um es zu nehmen.",
                        "Touchez la pièce de puzzle dans la boîte pour la prendre.",
                        "Нажмите на кусочек пазла в коробке, чтобы взять его.",
                        "Tocca il pezzo di puzzle nella scatola per prenderlo.",
                        "Toque na peça de quebra-cabeça na caixa para pegá-la.", "اضغط على قطعة الأحجية في العلبة لتأخذها."),
                      props={"Hiraki5": "open"}, tap=(0, -100)),
        ],
    },
    # Stage 3: the macaron box, the register's key pad, jigsaw piece 3 in the cash drawer.
    7: tap_through(110, MACARON_BOX, (60, 260), 119,
                   seen=T("A box of macarons sits on the middle tier of the cake tower.", "ケーキタワーの中段に、マカロンの箱があるよ。",
                          "蛋糕塔的中层放着一盒马卡龙。", "蛋糕塔的中層放著一盒馬卡龍。", "케이크 타워 가운데 단에 마카롱 상자가 있어요.",
                          "En el piso central de la torre de pasteles hay una caja de macarons.",
                          "Auf der mittleren Etage des Tortenturms steht eine Schachtel Macarons.",
                          "Une boîte de macarons est posée sur l'étage du milieu de la tour de gâteaux.",
                          "На среднем ярусе башни из тортов стоит коробка макарон.",
                          "Sul piano centrale della torre di dolci c'è una scatola di macaron.",
                          "No andar do meio da torre de bolos há uma caixa de macarons.",
                          "على الطبقة الوسطى من برج الكعك علبة ماكرون."),
                   hint=T("Look into the box. Which hollows hold a macaron?", "箱の中を見てみよう。マカロンが入っているのはどのくぼみ？",
                          "看看盒子里。哪些格子里放着马卡龙？", "看看盒子裡。哪些格子裡放著馬卡龍？", "상자 안을 보세요. 어느 칸에 마카롱이 들어 있나요?",
                          "Mira dentro de la caja. ¿Qué huecos tienen un macaron?",
                          "Sieh in die Schachtel. In welchen Mulden liegt ein Macaron?",
                          "Regardez dans la boîte. Quels creux contiennent un macaron ?",
                          "Загляните в коробку. В каких ячейках лежат макароны?",
                          "Guarda nella scatola. Quali incavi contengono un macaron?",
                          "Olhe dentro da caixa. Quais espaços têm um macaron?", "انظر داخل العلبة. أي التجاويف فيها ماكرون؟"),
                   answer=T("Macarons lie in the two left hollows of the far row, in the centre, and in both outer hollows of "
                            "the near row.", "マカロンがあるのは、奥の列の左2つ、まん中、手前の列の両はし。", "马卡龙放在远排左边两格、正中间，以及近排两端的格子里。",
                            "馬卡龍放在遠排左邊兩格、正中間，以及近排兩端的格子裡。", "마카롱은 안쪽 줄 왼쪽 두 칸, 한가운데, 앞줄 양 끝 칸에 있어요.",
                            "Hay macarons en los dos huecos de la izquierda de la fila del fondo, en el centro y en los dos "
                            "extremos de la fila delantera.",
                            "Macarons liegen in den beiden linken Mulden der hinteren Reihe, in der Mitte und in beiden "
                            "äußeren Mulden der vorderen Reihe.",
                            "Les macarons sont dans les deux creux de gauche de la rangée du fond, au centre, et aux deux "
                            "bouts de la rangée de devant.",
                            "Макароны лежат в двух левых ячейках дальнего ряда, в центре и в обеих крайних ячейках ближнего "
                            "ряда.",
                            "I macaron sono nei due incavi a sinistra della fila in fondo, al centro e nei due incavi esterni "
                            "della fila davanti.",
                            "Há macarons nos dois espaços da esquerda da fileira do fundo, no centro e nas duas pontas da "
                            "fileira da frente.",
                            "الماكرون في التجويفين الأيسرين من الصف البعيد، وفي الوسط، وفي طرفي الصف القريب.")),
    8: {
        "hint": [
            page(601, T("The register at the back of the shop has a pad of nine keys.", "店の奥のレジに、9つのボタンがあるよ。",
                        "店铺后面的收银机上有九个按键。", "店舖後面的收銀機上有九個按鍵。", "가게 안쪽 계산대에 버튼 아홉 개가 있어요.",
                        "La caja registradora del fondo de la tienda tiene un teclado de nueve teclas.",
                        "Die Kasse hinten im Laden hat ein Feld mit neun Tasten.",
                        "La caisse au fond de la boutique a un clavier de neuf touches.",
                        "У кассы в глубине магазина есть панель из девяти клавиш.",
                        "Il registratore di cassa in fondo al negozio ha nove tasti.",
                        "A caixa registradora no fundo da loja tem um teclado de nove teclas.",
                        "في آلة النقود في آخر المتجر لوحة من تسعة أزرار.")),
            page(185, T("Press the keys where the macaron box holds a macaron. The box is seen from the same side as the "
                        "keys.", "マカロンの箱でマカロンがある場所のボタンを押そう。箱はボタンと同じ向きから見てね。", "按下与马卡龙盒里有马卡龙的位置相同的按键。盒子和按键是从同一侧看的。",
                        "按下與馬卡龍盒裡有馬卡龍的位置相同的按鍵。盒子和按鍵是從同一側看的。", "마카롱 상자에서 마카롱이 있는 자리의 버튼을 누르세요. 상자는 버튼과 같은 방향에서 봐요.",
                        "Pulsa las teclas donde la caja tiene un macaron. La caja se ve desde el mismo lado que las teclas.",
                        "Drücke die Tasten, wo in der Schachtel ein Macaron liegt. Die Schachtel sieht man von derselben "
                        "Seite wie die Tasten.",
                        "Appuyez sur les touches là où la boîte contient un macaron. La boîte se voit du même côté que "
                        "les touches.",
                        "Нажмите клавиши там, где в коробке лежат макароны. Коробка видна с той же стороны, что и клавиши.",
                        "Premi i tasti dove la scatola ha un macaron. La scatola si vede dallo stesso lato dei tasti.",
                        "Aperte as teclas onde a caixa tem um macaron. A caixa é vista do mesmo lado que as teclas.",
                        "اضغط الأزرار في أماكن الماكرون في العلبة. العلبة تُرى من جهة الأزرار نفسها.")),
        ],
        "answerClass": "Answer8",
        "answer": [
            page(601, say(TAP, KEY_PAD)),
            page(185, T("Press the light keys: far row left and middle, the centre, near row left and right. Then tap OK.",
                        "明るいボタンを押そう。奥の列の左とまん中、中央、手前の列の左と右。そしてOK。", "按下浅色的按键：远排左边和中间、正中间、近排左边和右边。然后点击OK。",
                        "按下淺色的按鍵：遠排左邊和中間、正中間、近排左邊和右邊。然後點擊OK。", "밝은 버튼을 누르세요. 안쪽 줄 왼쪽과 가운데, 한가운데, 앞줄 왼쪽과 오른쪽. 그리고 OK.",
                        "Pulsa las teclas claras: fila del fondo izquierda y centro, el centro, fila delantera izquierda "
                        "y derecha. Luego toca OK.",
                        "Drücke die hellen Tasten: hintere Reihe links und Mitte, die Mitte, vordere Reihe links und "
                        "rechts. Dann tippe auf OK.",
                        "Appuyez sur les touches claires : rangée du fond à gauche et au milieu, le centre, rangée de "
                        "devant à gauche et à droite. Puis touchez OK.",
                        "Нажмите светлые клавиши: дальний ряд слева и посередине, центр, ближний ряд слева и справа. "
                        "Затем нажмите OK.",
                        "Premi i tasti chiari: fila in fondo a sinistra e al centro, il centro, fila davanti a sinistra e "
                        "a destra. Poi tocca OK.",
                        "Aperte as teclas claras: fileira do fundo à esquerda e no meio, o centro, fileira da frente à "
                        "esquerda e à direita. Depois toque em OK.",
                        "اضغط الأزرار الفاتحة: الصف البعيد يسارًا ووسطًا، والمنتصف، والصف القريب يسارًا ويمينًا. ثم اضغط "
                        "OK.")),
        ],
    },
    9: {
        "hint": [
            cash_drawer(601, T("The register's cash drawer has opened.", "レジの引き出しが開いたよ。", "收银机的钱箱打开了。", "收銀機的錢箱打開了。",
                               "계산대 돈 서랍이 열렸어요.", "El cajón de la caja registradora se ha abierto.",
                               "Die Geldschublade der Kasse ist aufgegangen.", "Le tiroir-caisse s'est ouvert.",
                               "Денежный ящик кассы открылся.", "Il cassetto del registratore di cassa si è aperto.",
                               "A gaveta da caixa registradora se abriu.", "انفتح درج آلة النقود.")),
            cash_drawer(186, T("Look inside the cash drawer.", "レジの引き出しの中を見てみよう。", "看看钱箱里面。", "看看錢箱裡面。", "돈 서랍 안을 들여다보세요.",
                               "Mira dentro del cajón de la caja.", "Sieh in die Geldschublade.",
                               "Regardez dans le tiroir-caisse.", "Загляните в денежный ящик.",
                               "Guarda nel cassetto del registratore.", "Olhe dentro da gaveta da caixa.",
                               "انظر داخل درج آلة النقود.")),
        ],
        "answer": [
            cash_drawer(601, T("Tap the register again to look into its open cash drawer.", "もう一度レジをタップして、開いた引き出しをのぞこう。",
                               "再次点击收银机，看看打开的钱箱。", "再次點擊收銀機，看看打開的錢箱。", "계산대를 다시 탭해서 열린 돈 서랍을 보세요.",
                               "Toca otra vez la caja registradora para mirar en su cajón abierto.",
                               "Tippe noch einmal auf die Kasse, um in die offene Geldschublade zu sehen.",
                               "Touchez de nouveau la caisse pour regarder dans le tiroir ouvert.",
                               "Снова нажмите на кассу, чтобы заглянуть в открытый ящик.",
                               "Tocca di nuovo il registratore per guardare nel cassetto aperto.",
                               "Toque de novo na caixa registradora para olhar a gaveta aberta.",
                               "اضغط على آلة النقود مرة أخرى لتنظر في درجها المفتوح.")),
            cash_drawer(186, T("Tap the jigsaw piece in the cash drawer to take it.", "引き出しの中のパズルのピースをタップして手に入れよう。",
                               "点击钱箱里的拼图块把它拿走。", "點擊錢箱裡的拼圖塊把它拿走。", "돈 서랍 속 퍼즐 조각을 탭해서 가져가세요.",
                               "Toca la pieza de puzle del cajón para cogerla.",
                               "Tippe auf das Puzzleteil in der Geldschublade, um es zu nehmen.",
                               "Touchez la pièce de puzzle dans le tiroir-caisse pour la prendre.",
                               "Нажмите на кусочек пазла в денежном ящике, чтобы взять его.",
                               "Tocca il pezzo di puzzle nel cassetto per prenderlo.",
                               "Toque na peça de quebra-cabeça na gaveta para pegá-la.",
                               "اضغط على قطعة الأحجية في الدرج لتأخذها."), tap=(-180, -120)),
        ],
    },
    # Stage 4: jigsaw piece 4 in the umbrella stand.
    10: tap_through(101, UMBRELLA_STAND, (330, -420), 105,
                    seen=T("Look around the entrance door. There is an umbrella stand.", "入口のドアのまわりを見てみよう。かさ立てがあるよ。",
                           "看看入口门附近，那里有一个伞架。", "看看入口門附近，那裡有一個傘架。", "입구 문 주변을 살펴보세요. 우산꽂이가 있어요.",
                           "Mira junto a la puerta de entrada. Hay un paragüero.",
                           "Sieh dich an der Eingangstür um. Dort steht ein Schirmständer.",
                           "Regardez près de la porte d'entrée. Il y a un porte-parapluies.",
                           "Осмотритесь у входной двери. Там стоит подставка для зонтов.",
                           "Guarda vicino alla porta d'ingresso. C'è un portaombrelli.",
                           "Olhe perto da porta de entrada. Há um porta-guarda-chuvas.",
                           "انظر حول باب المدخل. هناك حامل مظلات."),
                    hint=T("Something is at the bottom of the umbrella stand.", "かさ立ての底に何かあるよ。", "伞架底部有什么东西。", "傘架底部有什麼東西。",
                           "우산꽂이 바닥에 무언가가 있어요.", "Hay algo en el fondo del paragüero.", "Unten im Schirmständer liegt etwas.",
                           "Quelque chose se trouve au fond du porte-parapluies.", "На дне подставки для зонтов что-то лежит.",
                           "C'è qualcosa sul fondo del portaombrelli.", "Há algo no fundo do porta-guarda-chuvas.",
                           "هناك شيء ما في قاع حامل المظلات."),
                    answer=T("Tap the jigsaw piece at the bottom to take it.", "底にあるパズルのピースをタップして手に入れよう。", "点击底部的拼图块把它拿走。",
                             "點擊底部的拼圖塊把它拿走。", "바닥의 퍼즐 조각을 탭해서 가져가세요.", "Toca la pieza de puzle del fondo para cogerla.",
                             "Tippe auf das Puzzleteil ganz unten, um es zu nehmen.",
                             "Touchez la pièce de puzzle au fond pour la prendre.",
                             "Нажмите на кусочек пазла на дне, чтобы взять его.",
                             "Tocca il pezzo di puzzle sul fondo per prenderlo.",
                             "Toque na peça de quebra-cabeça no fundo para pegá-la.", "اضغط على قطعة الأحجية في القاع لتأخذها."), tap=(0, -150)),
    # Stage 5: the pudding menu card, the pudding buttons of the bookshelf box, the card key.
    11: {
        "hint": [
            cash_drawer(186, T("There is a menu card in the cash drawer too.", "レジの引き出しには、メニューカードも入っているよ。", "钱箱里还有一张菜单卡。",
                               "錢箱裡還有一張菜單卡。", "돈 서랍에는 메뉴 카드도 들어 있어요.",
                               "En el cajón de la caja también hay una carta del menú.",
                               "In der Geldschublade liegt auch eine Menükarte.",
                               "Il y a aussi une carte de menu dans le tiroir-caisse.",
                               "В денежном ящике лежит ещё и карточка меню.",
                               "Nel cassetto c'è anche un biglietto del menù.", "Na gaveta da caixa também há um cardápio.",
                               "في درج آلة النقود بطاقة قائمة طعام أيضًا.")),
            cash_drawer(187, T("Read the pudding menu carefully: each pudding has a sauce and a body.",
                               "プリンのメニューをよく見よう。どのプリンもソースと本体の色があるよ。", "仔细看看布丁菜单：每个布丁都有酱汁和布丁本体两种颜色。",
                               "仔細看看布丁菜單：每個布丁都有醬汁和布丁本體兩種顏色。", "푸딩 메뉴를 잘 보세요. 푸딩마다 소스와 몸통 색이 있어요.",
                               "Lee bien el menú de pudines: cada pudin tiene una salsa y un cuerpo.",
                               "Lies die Puddingkarte genau: Jeder Pudding hat eine Soße und einen Körper.",
                               "Lisez bien le menu des puddings : chaque pudding a une sauce et un corps.",
                               "Внимательно прочитайте меню пудингов: у каждого есть соус и основа.",
                               "Leggi bene il menù dei budini: ogni budino ha una salsa e un corpo.",
                               "Leia bem o cardápio de pudins: cada pudim tem uma calda e um corpo.",
                               "اقرأ قائمة البودينغ جيدًا: لكل بودينغ صلصة وقوام.")),
        ],
        "answer": [
            cash_drawer(186, say(TAP, MENU_CARD), tap=(220, -100)),
            cash_drawer(187, PUDDINGS),
        ],
    },
    12: {
        "hint": [
            page(600, T("The box on the top shelf of the bookshelf has pudding-shaped buttons on its lid.",
                        "本棚の上の段の箱のふたに、プリンの形のボタンがあるよ。", "书架顶层的盒子盖上有布丁形状的按钮。", "書架頂層的盒子蓋上有布丁形狀的按鈕。",
                        "책장 맨 위 칸 상자 뚜껑에 푸딩 모양 버튼이 있어요.",
                        "La caja del estante de arriba de la librería tiene botones con forma de pudin en la tapa.",
                        "Die Kiste oben im Bücherregal hat puddingförmige Knöpfe auf dem Deckel.",
                        "La boîte en haut de la bibliothèque a des boutons en forme de pudding sur son couvercle.",
                        "На крышке коробки на верхней полке книжного шкафа есть кнопки в форме пудингов.",
                        "La scatola sul ripiano alto della libreria ha bottoni a forma di budino sul coperchio.",
                        "A caixa na prateleira de cima da estante tem botões em forma de pudim na tampa.",
                        "على غطاء العلبة في الرف العلوي من خزانة الكتب أزرار على شكل بودينغ.")),
            page(610, T("Each pudding has a top and a bottom part that change colour. Copy the pudding menu.",
                        "プリンは上と下で色が変わるよ。メニューのとおりにしよう。", "每个布丁的上半和下半都会变色。照着布丁菜单来。", "每個布丁的上半和下半都會變色。照著布丁菜單來。",
                        "푸딩마다 윗부분과 아랫부분의 색이 바뀌어요. 푸딩 메뉴대로 맞추세요.",
                        "Cada pudin tiene una parte de arriba y otra de abajo que cambian de color. Copia el menú de "
                        "pudines.",
                        "Jeder Pudding hat einen oberen und einen unteren Teil, die die Farbe wechseln. Richte dich nach "
                        "der Puddingkarte.",
                        "Chaque pudding a une partie haute et une partie basse qui changent de couleur. Recopiez le menu "
                        "des puddings.", "У каждого пудинга верх и низ меняют цвет. Повторите меню пудингов.",
                        "Ogni budino ha una parte alta e una bassa che cambiano colore. Copia il menù dei budini.",
                        "Cada pudim tem uma parte de cima e uma de baixo que mudam de cor. Copie o cardápio de pudins.",
                        "لكل بودينغ جزء علوي وجزء سفلي يتغير لونهما. انسخ قائمة البودينغ.")),
        ],
        "answerClass": "Answer12",
        "answer": [
            page(600, say(TAP, PUDDING_BOX)),
            page(610, T("Set the parts as shown. Then tap OK.", "見本のとおりに色を合わせよう。そしてOK。", "按照示范设置各部分的颜色，然后点击OK。",
                        "按照示範設定各部分的顏色，然後點擊OK。", "보이는 대로 색을 맞추세요. 그리고 OK.", "Pon las partes como se muestra. Luego toca OK.",
                        "Stelle die Teile wie gezeigt ein. Dann tippe auf OK.",
                        "Réglez les parties comme montré. Puis touchez OK.",
                        "Выставьте части, как показано. Затем нажмите OK.", "Imposta le parti come mostrato. Poi tocca OK.",
                        "Ajuste as partes como mostrado. Depois toque em OK.", "اضبط الأجزاء كما يظهر. ثم اضغط OK.")),
        ],
    },
    13: tap_through(600, OPEN_PUDDING_BOX, None, 612,
                    seen=T("The box on the bookshelf has opened.", "本棚の箱が開いたよ。", "书架上的盒子打开了。", "書架上的盒子打開了。", "책장의 상자가 열렸어요.",
                           "La caja de la librería se ha abierto.", "Die Kiste im Bücherregal ist aufgegangen.",
                           "La boîte de la bibliothèque s'est ouverte.", "Коробка на книжном шкафу открылась.",
                           "La scatola della libreria si è aperta.", "A caixa da estante se abriu.",
                           "انفتحت العلبة على خزانة الكتب."),
                    hint=T("Take what is inside the box.", "箱の中のものを手に入れよう。", "把盒子里的东西拿出来。", "把盒子裡的東西拿出來。", "상자 안에 든 것을 가져가세요.",
                           "Coge lo que hay dentro de la caja.", "Nimm, was in der Kiste liegt.",
                           "Prenez ce qu'il y a dans la boîte.", "Возьмите то, что лежит в коробке.",
                           "Prendi quello che c'è nella scatola.", "Pegue o que está dentro da caixa.", "خذ ما بداخل العلبة."),
                    answer=T("Tap the card key in the box to take it.", "箱の中のカードキーをタップして手に入れよう。", "点击盒子里的门卡把它拿走。",
                             "點擊盒子裡的門卡把它拿走。", "상자 속 카드키를 탭해서 가져가세요.", "Toca la tarjeta llave de la caja para cogerla.",
                             "Tippe auf die Schlüsselkarte in der Kiste, um sie zu nehmen.",
                             "Touchez la carte-clé dans la boîte pour la prendre.",
                             "Нажмите на ключ-карту в коробке, чтобы взять её.",
                             "Tocca la tessera chiave nella scatola per prenderla.",
                             "Toque no cartão-chave na caixa para pegá-lo.", "اضغط على البطاقة المفتاح في العلبة لتأخذها.")),
}

# ---------------------------------------------------------------- the upstairs kitchen

FRIDGE = N("the fridge", "冷蔵庫", "冰箱", "冰箱", "냉장고", "la nevera", "den Kühlschrank", "le réfrigérateur",
           "холодильник", "il frigorifero", "a geladeira", "الثلاجة")
FRIDGE_DOOR = N("the fridge door", "冷蔵庫の扉", "冰箱门", "冰箱門", "냉장고 문", "la puerta de la nevera",
                "die Kühlschranktür", "la porte du réfrigérateur", "дверцу холодильника", "lo sportello del frigorifero",
                "a porta da geladeira", "باب الثلاجة")
EGGS = N("the egg box", "卵のパック", "鸡蛋盒", "雞蛋盒", "달걀 상자", "la caja de huevos", "den Eierkarton",
         "la boîte d'œufs", "коробку яиц", "la scatola delle uova", "a caixa de ovos", "علبة البيض")
MILK = N("the milk", "牛乳", "牛奶", "牛奶", "우유", "la leche", "die Milch", "le lait", "молоко", "il latte",
         "o leite", "الحليب")
VEG_DRAWER = N("the vegetable drawer", "野菜室の引き出し", "蔬菜抽屉", "蔬菜抽屜", "채소 서랍", "el cajón de las verduras",
               "das Gemüsefach", "le bac à légumes", "ящик для овощей", "il cassetto delle verdure",
               "a gaveta de legumes", "درج الخضار")
FLOUR = N("the bag of flour", "薄力粉の袋", "低筋面粉袋", "低筋麵粉袋", "박력분 봉지", "la bolsa de harina",
          "die Mehltüte", "le sachet de farine", "пакет муки", "il sacchetto di farina", "o saco de farinha",
          "كيس الدقيق")
SUGAR = N("the sugar pot", "砂糖のつぼ", "糖罐", "糖罐", "설탕 단지", "el azucarero", "die Zuckerdose",
          "le pot à sucre", "сахарницу", "la zuccheriera", "o açucareiro", "وعاء السكر")
BUTTER_FLAP = N("the butter flap", "バター入れのふた", "黄油格的盖子", "奶油格的蓋子", "버터 칸 덮개",
                "la tapa de la mantequilla", "die Butterklappe", "le volet du beurrier", "крышку маслёнки",
                "lo sportellino del burro", "a tampa da manteigueira", "غطاء خانة الزبدة")
BUTTER = N("the butter", "バター", "黄油", "奶油", "버터", "la mantequilla", "die Butter", "le beurre",
           "сливочное масло", "il burro", "a manteiga", "الزبدة")
BOWL = N("the mixing bowl", "ボウル", "搅拌碗", "攪拌碗", "믹싱볼", "el bol", "die Rührschüssel", "le saladier",
         "миску", "la ciotola", "a tigela", "وعاء الخلط")
CUPBOARD = N("the kitchen cupboard", "キッチンの戸棚", "厨房的橱柜", "廚房的櫥櫃", "주방 찬장", "el armario de la cocina",
             "den Küchenschrank", "le placard de la cuisine", "кухонный шкаф", "la credenza della cucina",
             "o armário da cozinha", "خزانة المطبخ")
MIXER = N("the hand mixer", "ハンドミキサー", "手持搅拌器", "手持攪拌器", "핸드 믹서", "la batidora de mano",
          "den Handmixer", "le batteur électrique", "ручной миксер", "lo sbattitore", "a batedeira de mão",
          "الخلاط اليدوي")
CARD_BOX = N("the card box on the desk", "机の上のカード箱", "桌上的扑克牌盒", "桌上的撲克牌盒", "책상 위 카드 상자",
             "la caja de cartas del escritorio", "die Kartenschachtel auf dem Tisch", "la boîte à cartes sur le bureau",
             "коробку для карт на столе", "la scatola delle carte sulla scrivania", "a caixa de cartas na mesa",
             "علبة الورق على المكتب")
BEATER = N("the mixer beater", "ミキサーの泡立て羽根", "搅拌器的搅拌头", "攪拌器的攪拌頭", "믹서 거품기 날",
           "la varilla de la batidora", "den Rührbesen", "le fouet du batteur", "венчик миксера",
           "la frusta dello sbattitore", "o batedor da batedeira", "مضرب الخلاط")
MIXER_DONE = N("the assembled hand mixer", "完成したハンドミキサー", "组装好的手持搅拌器", "組裝好的手持攪拌器",
               "완성된 핸드 믹서", "la batidora montada", "den fertigen Handmixer", "le batteur assemblé",
               "собранный миксер", "lo sbattitore montato", "a batedeira montada", "الخلاط المُركَّب")
BATTER = N("the bowl of batter", "生地の入ったボウル", "装着面糊的碗", "裝著麵糊的碗", "반죽이 든 볼",
           "el bol con la masa", "die Schüssel mit dem Teig", "le saladier de pâte", "миску с тестом",
           "la ciotola con l'impasto", "a tigela com a massa", "وعاء الخليط")
PLATE = N("the oven plate", "天板", "烤盘", "烤盤", "오븐 팬", "la bandeja del horno", "das Backblech",
          "la plaque du four", "противень", "la teglia", "a assadeira", "صينية الفرن")
OVEN = N("the open oven", "開いたオーブン", "打开的烤箱", "打開的烤箱", "열린 오븐", "el horno abierto",
         "den offenen Ofen", "le four ouvert", "открытую духовку", "il forno aperto", "o forno aberto",
         "الفرن المفتوح")
MITTEN = N("the oven mitten", "ミトン", "隔热手套", "隔熱手套", "오븐 장갑", "la manopla", "den Ofenhandschuh",
           "la manique", "прихватку", "il guanto da forno", "a luva de forno", "قفاز الفرن")
HOT_PLATE = N("the baked plate", "焼けた天板", "烤好的烤盘", "烤好的烤盤", "구워진 오븐 팬", "la bandeja horneada",
              "das gebackene Blech", "la plaque cuite", "горячий противень", "la teglia cotta", "a assadeira assada",
              "الصينية المخبوزة")
SPONGE = N("the sponge", "スポンジ", "海绵蛋糕", "海綿蛋糕", "스펀지", "el bizcocho", "den Biskuit", "la génoise",
           "бисквит", "il pan di spagna", "o pão de ló", "الكعكة الإسفنجية")
WORK_TABLE = N("the empty work table", "空の作業台", "空着的工作台", "空著的工作台", "빈 작업대",
               "la mesa de trabajo vacía", "den leeren Arbeitstisch", "la table de travail vide", "пустой рабочий стол",
               "il tavolo da lavoro vuoto", "a mesa de trabalho vazia", "طاولة العمل الفارغة")
STRAWBERRIES = N("the strawberries", "いちご", "草莓", "草莓", "딸기", "las fresas", "die Erdbeeren", "les fraises",
                 "клубнику", "le fragole", "os morangos", "الفراولة")
STRAWBERRY_BOWL = N("the empty strawberry bowl", "いちごの空のボウル", "空的草莓碗", "空的草莓碗", "빈 딸기 그릇",
                    "el cuenco vacío de las fresas", "die leere Erdbeerschale", "le bol à fraises vide",
                    "пустую миску для клубники", "la ciotola vuota delle fragole", "a tigela vazia dos morangos",
                    "وعاء الفراولة الفارغ")

JIGSAW_PICTURE = N("the jigsaw picture on the wall", "壁のジグソーパズルの絵", "墙上的拼图画", "牆上的拼圖畫", "벽의 퍼즐 그림",
                   "el puzle de la pared", "das Puzzlebild an der Wand", "le puzzle au mur", "пазл на стене",
                   "il puzzle sulla parete", "o quebra-cabeça da parede", "صورة الأحجية على الجدار")
LITTLE_DOOR = N("the little door in the picture", "絵の小さな扉", "画上的小门", "畫上的小門", "그림의 작은 문",
                "la puertecita del cuadro", "die kleine Tür im Bild", "la petite porte du tableau", "маленькую дверцу на картине",
                "la porticina del quadro", "a portinha do quadro", "الباب الصغير في الصورة")

def shelf(screen, text, tap=None):
    """A page inside the open fridge."""
    return page(screen, text, {"Hiraki2": "open"}, tap)


DRAWER_HINT = T("The fridge has a vegetable drawer at the bottom.", "冷蔵庫の下に野菜室の引き出しがあるよ。",
                "冰箱下面有一个蔬菜抽屉。", "冰箱下面有一個蔬菜抽屜。", "냉장고 아래에 채소 서랍이 있어요.",
                "La nevera tiene un cajón de verduras abajo.", "Unten im Kühlschrank ist ein Gemüsefach.",
                "Le réfrigérateur a un bac à légumes en bas.", "Внизу холодильника есть ящик для овощей.",
                "In basso il frigorifero ha un cassetto delle verdure.", "A geladeira tem uma gaveta de legumes embaixo.",
                "في أسفل الثلاجة درج للخضار.")
KITCHEN_BOWL = T("The mixing bowl stands on the kitchen counter.", "ボウルはキッチンのカウンターにあるよ。",
                 "搅拌碗在厨房的台面上。", "攪拌碗在廚房的檯面上。", "믹싱볼은 주방 조리대 위에 있어요.",
                 "El bol está en la encimera de la cocina.", "Die Rührschüssel steht auf der Küchentheke.",
                 "Le saladier est sur le plan de travail de la cuisine.", "Миска стоит на кухонном столе.",
                 "La ciotola è sul bancone della cucina.", "A tigela está na bancada da cozinha.",
                 "وعاء الخلط على طاولة المطبخ.")


PUT = T("Put {0} into the mixing bowl.", "{0}をボウルに入れよう。", "把{0}放进搅拌碗。", "把{0}放進攪拌碗。",
        "{0}을(를) 믹싱볼에 넣으세요.", "Echa {0} en el bol.", "Gib {0} in die Rührschüssel.",
        "Mettez {0} dans le saladier.", "Положите {0} в миску.", "Metti {0} nella ciotola.", "Coloque {0} na tigela.",
        "ضع {0} في وعاء الخلط.")


def into_bowl(ingredient):
    """The five ingredients of the batter, the same two pages each."""
    return tap_through(710, BOWL, "ScreenButton730", 730, seen=KITCHEN_BOWL, hint=say(PUT, ingredient),
                       answer=say(USE, ingredient, BOWL), tap="BowlButton")


WALKTHROUGHS.update({
    # Stage 9: the little door of the jigsaw picture, then the arrow panel on the gate.
    22: tap_through(602, JIGSAW_PICTURE, "ScreenButton680", 685,
                    seen=T("The finished jigsaw picture on the wall has changed.", "完成したジグソーパズルの絵が変わったよ。",
                           "墙上完成的拼图画变了样。", "牆上完成的拼圖畫變了樣。", "벽에 완성된 퍼즐 그림이 달라졌어요.",
                           "El puzle terminado de la pared ha cambiado.", "Das fertige Puzzlebild an der Wand hat sich verändert.",
                           "Le puzzle terminé au mur a changé.", "Собранный пазл на стене изменился.",
                           "Il puzzle finito sulla parete è cambiato.", "O quebra-cabeça pronto na parede mudou.",
                           "تغيّرت صورة الأحجية المكتملة على الجدار."),
                    hint=T("The picture has a little door. Knock on it.", "絵に小さな扉があるよ。ノックしてみよう。",
                           "画上有一扇小门，敲敲看。", "畫上有一扇小門，敲敲看。", "그림에 작은 문이 있어요. 노크해 보세요.",
                           "El cuadro tiene una puertecita. Llama a ella.", "Das Bild hat eine kleine Tür. Klopf an.",
                           "Le tableau a une petite porte. Frappez-y.", "На картине есть маленькая дверца. Постучите.",
                           "Il quadro ha una porticina. Bussa.", "O quadro tem uma portinha. Bata nela.",
                           "في الصورة باب صغير. اطرق عليه."),
                    answer=say(TAP, LITTLE_DOOR), tap="ScreenButton686"),
    23: {
        "hintClass": "Hint23",
        "hint": [
            page(687, T("Arrows are painted in the niche behind the little door.", "小さな扉の奥に矢印が描かれているよ。",
                        "小门后面的壁龛里画着箭头。", "小門後面的壁龕裡畫著箭頭。", "작은 문 안쪽에 화살표가 그려져 있어요.",
                        "En el hueco tras la puertecita hay flechas pintadas.", "In der Nische hinter der kleinen Tür sind Pfeile gemalt.",
                        "Des flèches sont peintes dans la niche derrière la petite porte.",
                        "В нише за маленькой дверцей нарисованы стрелки.", "Nella nicchia dietro la porticina ci sono frecce dipinte.",
                        "Há setas pintadas no nicho atrás da portinha.", "في التجويف خلف الباب الصغير أسهم مرسومة.")),
            page(705, T("The panel on the upstairs gate has arrow buttons. Press them in the painted order.",
                        "2階の門のパネルに矢印ボタンがあるよ。描かれた順に押そう。", "楼上大门的面板上有箭头按钮，按画上的顺序按下。",
                        "樓上大門的面板上有箭頭按鈕，按畫上的順序按下。", "2층 문의 패널에 화살표 버튼이 있어요. 그려진 순서대로 누르세요.",
                        "El panel de la verja de arriba tiene botones de flecha. Púlsalos en el orden pintado.",
                        "Das Feld am oberen Tor hat Pfeiltasten. Drück sie in der gemalten Reihenfolge.",
                        "Le panneau de la barrière à l'étage a des boutons fléchés. Appuyez dans l'ordre peint.",
                        "На панели у ворот наверху есть кнопки-стрелки. Нажмите их в нарисованном порядке.",
                        "Il pannello del cancello al piano di sopra ha tasti a freccia. Premili nell'ordine dipinto.",
                        "O painel do portão de cima tem botões de seta. Aperte-os na ordem pintada.",
                        "في لوحة البوابة في الطابق العلوي أزرار أسهم. اضغطها بالترتيب المرسوم.")),
        ],
        "answerClass": "Answer23",
        "answer": [
            page(687, T("The arrows read: left, up, up, right, down.", "矢印は、左、上、上、右、下。", "箭头依次是：左、上、上、右、下。",
                        "箭頭依次是：左、上、上、右、下。", "화살표는 왼쪽, 위, 위, 오른쪽, 아래예요.",
                        "Las flechas dicen: izquierda, arriba, arriba, derecha, abajo.",
                        "Die Pfeile zeigen: links, oben, oben, rechts, unten.",
                        "Les flèches indiquent : gauche, haut, haut, droite, bas.",
                        "Стрелки: влево, вверх, вверх, вправо, вниз.", "Le frecce dicono: sinistra, su, su, destra, giù.",
                        "As setas indicam: esquerda, cima, cima, direita, baixo.", "الأسهم: يسار، أعلى، أعلى، يمين، أسفل.")),
            page(705, T("Press ← ↑ ↑ → ↓, then tap OK.", "← ↑ ↑ → ↓ の順に押して、OKをタップ。", "依次按 ← ↑ ↑ → ↓，然后点击OK。",
                        "依序按 ← ↑ ↑ → ↓，然後點擊OK。", "← ↑ ↑ → ↓ 순서로 누르고 OK를 탭하세요.",
                        "Pulsa ← ↑ ↑ → ↓ y toca OK.", "Drück ← ↑ ↑ → ↓ und tippe auf OK.", "Appuyez sur ← ↑ ↑ → ↓, puis touchez OK.",
                        "Нажмите ← ↑ ↑ → ↓, затем OK.", "Premi ← ↑ ↑ → ↓, poi tocca OK.", "Aperte ← ↑ ↑ → ↓ e toque em OK.",
                        "اضغط ← ↑ ↑ → ↓ ثم اضغط OK.")),
        ],
    },
    # Stage 10: the fridge and the ingredients in it.
    24: tap_through(710, FRIDGE, "ScreenButton740", 740,
                    seen=T("There is a big fridge in the kitchen.", "キッチンに大きな冷蔵庫があるよ。", "厨房里有一台大冰箱。",
                           "廚房裡有一台大冰箱。", "주방에 큰 냉장고가 있어요.", "En la cocina hay una nevera grande.",
                           "In der Küche steht ein großer Kühlschrank.", "Il y a un grand réfrigérateur dans la cuisine.",
                           "На кухне стоит большой холодильник.", "In cucina c'è un grande frigorifero.",
                           "Há uma geladeira grande na cozinha.", "في المطبخ ثلاجة كبيرة."),
                    hint=say(LOOK, FRIDGE),
                    answer=say(TAP, FRIDGE_DOOR), tap="ScreenButton741"),
    26: {"hint": [shelf(741, T("There are eggs in the fridge.", "冷蔵庫に卵があるよ。", "冰箱里有鸡蛋。", "冰箱裡有雞蛋。",
                                "냉장고에 달걀이 있어요.", "En la nevera hay huevos.", "Im Kühlschrank sind Eier.",
                                "Il y a des œufs dans le réfrigérateur.", "В холодильнике есть яйца.", "Nel frigorifero ci sono uova.",
                                "Há ovos na geladeira.", "في الثلاجة بيض."))],
         "answer": [shelf(741, say(TAKE, EGGS), "GetItemButtonTamago")]},
    25: {"hint": [shelf(741, T("There is milk in the fridge.", "冷蔵庫に牛乳があるよ。", "冰箱里有牛奶。", "冰箱裡有牛奶。",
                                "냉장고에 우유가 있어요.", "En la nevera hay leche.", "Im Kühlschrank ist Milch.",
                                "Il y a du lait dans le réfrigérateur.", "В холодильнике есть молоко.", "Nel frigorifero c'è il latte.",
                                "Há leite na geladeira.", "في الثلاجة حليب."))],
         "answer": [shelf(741, say(TAKE, MILK), "GetItemButtonMilk")]},
    95: {"hint": [shelf(741, DRAWER_HINT),
                  page(742, say(LOOK, FLOUR), {"Hiraki2": "open", "Hikidashi4": "open"})],
         "answer": [shelf(741, say(TAP, VEG_DRAWER), "ScreenButton742"),
                    page(742, say(TAKE, FLOUR), {"Hiraki2": "open", "Hikidashi4": "open"}, "GetItemButtonHakurikiko")]},
    91: {"hint": [shelf(741, DRAWER_HINT),
                  page(742, say(LOOK, SUGAR), {"Hiraki2": "open", "Hikidashi4": "open"})],
         "answer": [shelf(741, say(TAP, VEG_DRAWER), "ScreenButton742"),
                    page(742, say(TAKE, SUGAR), {"Hiraki2": "open", "Hikidashi4": "open"}, "GetItemButtonSato")]},
    92: {"hint": [shelf(741, T("Inside the fridge, at the upper right, is a small flap.", "冷蔵庫の中の右上に小さなふたがあるよ。",
                                "冰箱里面右上方有一个小盖子。", "冰箱裡面右上方有一個小蓋子。", "냉장고 안 오른쪽 위에 작은 덮개가 있어요.",
                                "Dentro de la nevera, arriba a la derecha, hay una tapa pequeña.",
                                "Im Kühlschrank oben rechts ist eine kleine Klappe.",
                                "Dans le réfrigérateur, en haut à droite, il y a un petit volet.",
                                "Внутри холодильника справа вверху есть маленькая крышка.",
                                "Dentro il frigorifero, in alto a destra, c'è uno sportellino.",
                                "Dentro da geladeira, no alto à direita, há uma tampinha.",
                                "داخل الثلاجة في أعلى اليمين غطاء صغير.")),
                  page(743, say(LOOK, BUTTER), {"Hiraki2": "open", "Hiraki3": "open"})],
         "answer": [shelf(741, say(TAP, BUTTER_FLAP), "ScreenButton743"),
                    page(743, say(TAKE, BUTTER), {"Hiraki2": "open", "Hiraki3": "open"}, "GetItemButton")]},
    # Stage 11: the five ingredients into the bowl, in the order of the hint list.
    27: into_bowl(FLOUR),
    28: into_bowl(SUGAR),
    29: into_bowl(EGGS),
    30: into_bowl(MILK),
    96: into_bowl(BUTTER),
})

OVEN_WALL = N("the oven", "オーブン", "烤箱", "烤箱", "오븐", "el horno", "den Ofen", "le four", "духовку", "il forno",
              "o forno", "الفرن")
PLATE_COUNTER = N("the counter by the oven", "オーブン横のカウンター", "烤箱旁的台面", "烤箱旁的檯面", "오븐 옆 조리대",
                  "la encimera junto al horno", "die Theke neben dem Ofen", "le plan de travail près du four",
                  "стол у духовки", "il bancone accanto al forno", "a bancada ao lado do forno", "الطاولة بجانب الفرن")
BAKED = N("the baked sponge", "焼けたスポンジ", "烤好的海绵蛋糕", "烤好的海綿蛋糕", "구운 스펀지", "el bizcocho horneado",
          "den gebackenen Biskuit", "la génoise cuite", "испечённый бисквит", "il pan di spagna cotto",
          "o pão de ló assado", "الكعكة الإسفنجية المخبوزة")
TABLE = N("the work table", "作業台", "工作台", "工作台", "작업대", "la mesa de trabajo", "den Arbeitstisch",
          "la table de travail", "рабочий стол", "il tavolo da lavoro", "a mesa de trabalho", "طاولة العمل")
DECO_COUNTER = N("the decoration counter", "デコレーション台", "装饰台", "裝飾台", "데코레이션 대",
                 "la mesa de decoración", "die Dekorationstheke", "le comptoir de décoration", "стол для украшения",
                 "il bancone delle decorazioni", "a bancada de decoração", "طاولة التزيين")
PLATE_HINT = T("There is an oven plate on the counter by the oven.", "オーブンの横のカウンターに天板があるよ。",
               "烤箱旁的台面上有一个烤盘。", "烤箱旁的檯面上有一個烤盤。", "오븐 옆 조리대에 오븐 팬이 있어요.",
               "En la encimera junto al horno hay una bandeja.", "Auf der Theke neben dem Ofen liegt ein Backblech.",
               "Il y a une plaque sur le plan de travail près du four.", "На столе у духовки лежит противень.",
               "Sul bancone accanto al forno c'è una teglia.", "Há uma assadeira na bancada ao lado do forno.",
               "على الطاولة بجانب الفرن صينية فرن.")

WALKTHROUGHS.update({
    # Stage 12: the hand mixer, the card box and the beater in it.
    31: {
        "hint": [page(710, T("The kitchen cupboard holds a tool for making cakes.", "キッチンの戸棚にケーキ作りの道具があるよ。",
                             "厨房的橱柜里有做蛋糕的工具。", "廚房的櫥櫃裡有做蛋糕的工具。", "주방 찬장에 케이크 만드는 도구가 있어요.",
                             "En el armario de la cocina hay un utensilio para pasteles.",
                             "Im Küchenschrank liegt ein Werkzeug zum Backen.",
                             "Le placard de la cuisine cache un ustensile à gâteaux.",
                             "В кухонном шкафу есть инструмент для выпечки.",
                             "Nella credenza della cucina c'è un attrezzo per dolci.",
                             "No armário da cozinha há um utensílio para bolos.", "في خزانة المطبخ أداة لصنع الكعك.")),
                 page(716, say(LOOK, MIXER), {"Hiraki6": "open"})],
        "answer": [page(710, say(TAP, CUPBOARD), tap="ScreenButton716"),
                   page(716, say(TAKE, MIXER), {"Hiraki6": "open"}, "GetItemButton")],
    },
    32: {
        "hint": [
            page(901, T("Every guest's table has a playing card on it.", "お客さんのテーブルにはそれぞれトランプが置いてあるよ。",
                        "每位客人的桌上都放着一张扑克牌。", "每位客人的桌上都放著一張撲克牌。", "손님 테이블마다 트럼프 카드가 놓여 있어요.",
                        "Cada mesa de los clientes tiene una carta.", "Auf jedem Gästetisch liegt eine Spielkarte.",
                        "Chaque table des clients porte une carte à jouer.", "На каждом столике гостей лежит игральная карта.",
                        "Ogni tavolo degli ospiti ha una carta da gioco.", "Cada mesa dos clientes tem uma carta de baralho.",
                        "على طاولة كل ضيف ورقة لعب.")),
            page(902, T("Remember which guest sits at which card.", "どのお客さんがどのマークか覚えておこう。",
                        "记住哪位客人对应哪种花色。", "記住哪位客人對應哪種花色。", "어느 손님이 어느 무늬인지 기억하세요.",
                        "Recuerda qué cliente tiene cada palo.", "Merk dir, welcher Gast welche Farbe hat.",
                        "Retenez quel client a quelle couleur.", "Запомните, у какого гостя какая масть.",
                        "Ricorda quale ospite ha quale seme.", "Lembre qual cliente tem cada naipe.",
                        "تذكّر أي ضيف عند أي شكل.")),
            page(721, T("Each cell of the card box has a guest's face beside it. Give it that guest's card.",
                        "カード箱のマスの横にはお客さんの顔があるよ。その人のマークにしよう。",
                        "扑克牌盒的每一格旁边都有客人的脸，设成那位客人的花色。",
                        "撲克牌盒的每一格旁邊都有客人的臉，設成那位客人的花色。",
                        "카드 상자 칸 옆에 손님 얼굴이 있어요. 그 손님의 무늬로 맞추세요.",
                        "Junto a cada casilla de la caja hay la cara de un cliente. Pon su palo.",
                        "Neben jedem Feld der Kartenschachtel ist ein Gästegesicht. Stell dessen Farbe ein.",
                        "À côté de chaque case de la boîte, il y a le visage d'un client. Mettez sa couleur.",
                        "Рядом с каждой клеткой коробки — лицо гостя. Поставьте его масть.",
                        "Accanto a ogni casella della scatola c'è il volto di un ospite. Metti il suo seme.",
                        "Ao lado de cada casa da caixa há o rosto de um cliente. Ponha o naipe dele.",
                        "بجانب كل خانة في العلبة وجه ضيف. ضع شكل ورقته.")),
        ],
        "answer": [
            page(901, T("The monkey's table has ♠, the rabbit's table ♦.", "サルのテーブルは♠、ウサギのテーブルは♦。",
                        "猴子的桌上是♠，兔子的桌上是♦。", "猴子的桌上是♠，兔子的桌上是♦。", "원숭이 테이블은 ♠, 토끼 테이블은 ♦예요.",
                        "La mesa del mono tiene ♠ y la del conejo ♦.", "Am Tisch des Affen liegt ♠, am Tisch des Hasen ♦.",
                        "La table du singe a ♠, celle du lapin ♦.", "У обезьяны на столике ♠, у кролика ♦.",
                        "Il tavolo della scimmia ha ♠, quello del coniglio ♦.", "A mesa do macaco tem ♠, a do coelho ♦.",
                        "طاولة القرد عليها ♠، وطاولة الأرنب ♦.")),
            page(902, T("The koala's table has ♥, the cat's table ♣.", "コアラのテーブルは♥、ネコのテーブルは♣。",
                        "考拉的桌上是♥，猫的桌上是♣。", "無尾熊的桌上是♥，貓的桌上是♣。", "코알라 테이블은 ♥, 고양이 테이블은 ♣예요.",
                        "La mesa del koala tiene ♥ y la del gato ♣.", "Am Tisch des Koalas liegt ♥, am Tisch der Katze ♣.",
                        "La table du koala a ♥, celle du chat ♣.", "У коалы на столике ♥, у кошки ♣.",
                        "Il tavolo del koala ha ♥, quello del gatto ♣.", "A mesa do coala tem ♥, a do gato ♣.",
                        "طاولة الكوالا عليها ♥، وطاولة القطة ♣.")),
            page(721, T("Set top left ♠, top right ♦, bottom left ♥, bottom right ♣. Then tap OK.",
                        "左上♠、右上♦、左下♥、右下♣にしてOKをタップ。", "设成左上♠、右上♦、左下♥、右下♣，然后点击OK。",
                        "設成左上♠、右上♦、左下♥、右下♣，然後點擊OK。", "왼쪽 위 ♠, 오른쪽 위 ♦, 왼쪽 아래 ♥, 오른쪽 아래 ♣로 맞추고 OK를 탭하세요.",
                        "Pon arriba a la izquierda ♠, arriba a la derecha ♦, abajo a la izquierda ♥, abajo a la derecha ♣. Luego toca OK.",
                        "Stelle oben links ♠, oben rechts ♦, unten links ♥, unten rechts ♣ ein. Dann tippe auf OK.",
                        "Mettez en haut à gauche ♠, en haut à droite ♦, en bas à gauche ♥, en bas à droite ♣. Puis touchez OK.",
                        "Поставьте: слева вверху ♠, справа вверху ♦, слева внизу ♥, справа внизу ♣. Затем нажмите OK.",
                        "Imposta in alto a sinistra ♠, in alto a destra ♦, in basso a sinistra ♥, in basso a destra ♣. Poi tocca OK.",
                        "Ponha em cima à esquerda ♠, em cima à direita ♦, embaixo à esquerda ♥, embaixo à direita ♣. Depois toque em OK.",
                        "اضبط أعلى اليسار ♠، وأعلى اليمين ♦، وأسفل اليسار ♥، وأسفل اليمين ♣. ثم اضغط OK.")),
        ],
    },
    33: {"hint": [page(722, say(LOOK, BEATER), {"Hiraki7": "open"})],
         "answer": [page(722, say(TAKE, BEATER), {"Hiraki7": "open"}, "GetItemButton")]},
    # Stage 13: the beater onto the mixer, in the item bar.
    34: {
        "hint": [page(710, T("The hand mixer has no beater yet. Put the two together in the item bar.",
                             "ハンドミキサーには羽根がまだないよ。アイテム欄で組み合わせよう。",
                             "手持搅拌器还没有搅拌头，在道具栏里把两者组合起来。", "手持攪拌器還沒有攪拌頭，在道具欄裡把兩者組合起來。",
                             "핸드 믹서에 아직 날이 없어요. 아이템 창에서 둘을 합치세요.",
                             "A la batidora le falta la varilla. Júntalas en la barra de objetos.",
                             "Am Handmixer fehlt noch der Rührbesen. Füge beides in der Gegenstandsleiste zusammen.",
                             "Il manque le fouet au batteur. Assemblez-les dans la barre d'objets.",
                             "У миксера ещё нет венчика. Соедините их на панели предметов.",
                             "Allo sbattitore manca la frusta. Uniscili nella barra degli oggetti.",
                             "Falta o batedor na batedeira. Junte os dois na barra de itens.",
                             "الخلاط بلا مضرب بعد. اجمعهما في شريط الأغراض."))],
        "answer": [page(710, T("Open the hand mixer's close-up from the item bar. Select the mixer beater, then tap the mixer.",
                               "アイテム欄でハンドミキサーを拡大しよう。泡立て羽根を選んでミキサーをタップ。",
                               "在道具栏里放大手持搅拌器，选中搅拌头，然后点击搅拌器。",
                               "在道具欄裡放大手持攪拌器，選取攪拌頭，然後點擊攪拌器。",
                               "아이템 창에서 핸드 믹서를 확대하세요. 거품기 날을 선택하고 믹서를 탭하세요.",
                               "Amplía la batidora desde la barra de objetos. Selecciona la varilla y toca la batidora.",
                               "Öffne den Handmixer groß aus der Gegenstandsleiste. Wähle den Rührbesen und tippe auf den Mixer.",
                               "Agrandissez le batteur depuis la barre d'objets. Sélectionnez le fouet, puis touchez le batteur.",
                               "Откройте миксер крупно на панели предметов. Выберите венчик и нажмите на миксер.",
                               "Ingrandisci lo sbattitore dalla barra degli oggetti. Seleziona la frusta e tocca lo sbattitore.",
                               "Amplie a batedeira na barra de itens. Selecione o batedor e toque na batedeira.",
                               "افتح الخلاط مكبَّرًا من شريط الأغراض. اختر المضرب ثم اضغط على الخلاط."))],
    },
    # Stage 14: mix, take the batter, pour it onto the plate, take the plate.
    35: {"hint": [page(730, T("All five ingredients are in the bowl. Now mix them.", "材料が全部ボウルに入ったよ。混ぜよう。",
                              "五种材料都放进碗里了，现在搅拌吧。", "五種材料都放進碗裡了，現在攪拌吧。", "재료가 모두 볼에 들어갔어요. 이제 섞으세요.",
                              "Los cinco ingredientes están en el bol. Ahora mézclalos.", "Alle fünf Zutaten sind in der Schüssel. Jetzt rühren.",
                              "Les cinq ingrédients sont dans le saladier. Mélangez-les.", "Все пять продуктов в миске. Теперь смешайте их.",
                              "I cinque ingredienti sono nella ciotola. Ora mescolali.", "Os cinco ingredientes estão na tigela. Agora misture.",
                              "المكونات الخمسة في الوعاء. اخلطها الآن."))],
         "answer": [page(730, say(USE, MIXER_DONE, BOWL), tap="BowlButton")]},
    36: {"hint": [page(736, say(LOOK, BATTER))],
         "answer": [page(736, say(TAKE, BATTER), tap="GetItemButton")]},
    93: tap_through(711, PLATE_COUNTER, "ScreenButton750", 750,
                    seen=PLATE_HINT,
                    hint=T("Pour the batter onto the plate.", "生地を天板に流そう。", "把面糊倒在烤盘上。", "把麵糊倒在烤盤上。",
                           "반죽을 오븐 팬에 부으세요.", "Vierte la masa en la bandeja.", "Gieß den Teig auf das Blech.",
                           "Versez la pâte sur la plaque.", "Вылейте тесто на противень.", "Versa l'impasto nella teglia.",
                           "Despeje a massa na assadeira.", "اسكب الخليط على الصينية."),
                    answer=say(USE, BATTER, PLATE), tap="OvenPlateButton"),
    94: tap_through(711, PLATE_COUNTER, "ScreenButton750", 750,
                    seen=PLATE_HINT,
                    hint=T("The batter is on the plate. Take the plate.", "天板に生地がのったよ。天板を手に入れよう。",
                           "面糊已经在烤盘上了，把烤盘拿走。", "麵糊已經在烤盤上了，把烤盤拿走。", "반죽이 팬에 올라갔어요. 팬을 가져가세요.",
                           "La masa está en la bandeja. Coge la bandeja.", "Der Teig ist auf dem Blech. Nimm das Blech.",
                           "La pâte est sur la plaque. Prenez la plaque.", "Тесто на противне. Возьмите противень.",
                           "L'impasto è nella teglia. Prendi la teglia.", "A massa está na assadeira. Pegue a assadeira.",
                           "الخليط على الصينية. خذ الصينية."),
                    answer=say(TAKE, PLATE), tap="OvenPlateButton"),
    # Stage 15: the plate into the oven.
    97: tap_through(711, OVEN_WALL, "ScreenButton760", 760,
                    hint=T("The oven is open and empty. Put the plate in.", "オーブンは開いていて空っぽ。天板を入れよう。",
                           "烤箱开着，里面是空的。把烤盘放进去。", "烤箱開著，裡面是空的。把烤盤放進去。",
                           "오븐이 열려 있고 비어 있어요. 팬을 넣으세요.", "El horno está abierto y vacío. Mete la bandeja.",
                           "Der Ofen ist offen und leer. Schieb das Blech hinein.", "Le four est ouvert et vide. Mettez-y la plaque.",
                           "Духовка открыта и пуста. Поставьте туда противень.", "Il forno è aperto e vuoto. Metti dentro la teglia.",
                           "O forno está aberto e vazio. Coloque a assadeira.", "الفرن مفتوح وفارغ. ضع الصينية فيه."),
                    answer=say(USE, PLATE, OVEN), tap="UseItemButton"),
    # Stage 19: the baked plate, with the mitten.
    50: tap_through(711, OVEN_WALL, "ScreenButton760", 767,
                    hint=T("The plate is hot! Use the oven mitten to take it.", "天板は熱いよ！ミトンを使って取ろう。",
                           "烤盘很烫！用隔热手套拿。", "烤盤很燙！用隔熱手套拿。", "팬이 뜨거워요! 오븐 장갑으로 꺼내세요.",
                           "¡La bandeja quema! Usa la manopla para cogerla.", "Das Blech ist heiß! Nimm es mit dem Ofenhandschuh.",
                           "La plaque est brûlante ! Prenez-la avec la manique.", "Противень горячий! Возьмите его прихваткой.",
                           "La teglia scotta! Usa il guanto da forno.", "A assadeira está quente! Use a luva de forno.",
                           "الصينية ساخنة! استخدم قفاز الفرن لأخذها."),
                    answer=say(USE, MITTEN, HOT_PLATE), tap="GetItemButton"),
    # Stage 20: the sponge onto the work table.
    51: tap_through(714, TABLE, "ScreenButton828", 828,
                    seen=T("The work table in the kitchen is empty.", "キッチンの作業台が空いているよ。", "厨房的工作台是空的。",
                           "廚房的工作台是空的。", "주방 작업대가 비어 있어요.", "La mesa de trabajo de la cocina está vacía.",
                           "Der Arbeitstisch in der Küche ist leer.", "La table de travail de la cuisine est vide.",
                           "Рабочий стол на кухне пуст.", "Il tavolo da lavoro della cucina è vuoto.",
                           "A mesa de trabalho da cozinha está vazia.", "طاولة العمل في المطبخ فارغة."),
                    hint=say(LOOK, WORK_TABLE),
                    answer=say(USE, BAKED, WORK_TABLE), tap="UseItemButton"),
    # Stage 23: the strawberries into their bowl.
    56: tap_through(714, DECO_COUNTER, "ScreenButton840", 840,
                    hint=T("One fruit bowl is empty. Fill it with the strawberries.", "果物のボウルがひとつ空いているよ。いちごを入れよう。",
                           "有一个水果碗是空的，把草莓放进去。", "有一個水果碗是空的，把草莓放進去。",
                           "과일 그릇 하나가 비어 있어요. 딸기를 담으세요.", "Un cuenco de fruta está vacío. Llénalo de fresas.",
                           "Eine Obstschale ist leer. Füll sie mit den Erdbeeren.", "Un bol à fruits est vide. Remplissez-le de fraises.",
                           "Одна миска для фруктов пуста. Положите туда клубнику.", "Una ciotola della frutta è vuota. Riempila di fragole.",
                           "Uma tigela de frutas está vazia. Encha com os morangos.", "أحد أوعية الفاكهة فارغ. املأه بالفراولة."),
                    answer=say(USE, STRAWBERRIES, STRAWBERRY_BOWL), tap="IchigoButton"),
})


# ---------------------------------------------------------------- the shop and the cafe corner

READER = N("the card reader", "カードリーダー", "读卡器", "讀卡機", "카드 리더기", "el lector de tarjetas", "das Kartenlesegerät",
           "le lecteur de cartes", "картридер", "il lettore di tessere", "o leitor de cartões", "قارئ البطاقات")
CARD_KEY = N("the card key", "カードキー", "门卡", "門卡", "카드키", "la tarjeta llave", "die Schlüsselkarte", "la carte-clé",
             "ключ-карту", "la tessera chiave", "o cartão-chave", "البطاقة المفتاح")
TEA_CUP = N("the tea cup on the table", "テーブルのティーカップ", "桌上的茶杯", "桌上的茶杯", "테이블 위 찻잔",
            "la taza de té de la mesa", "die Teetasse auf dem Tisch", "la tasse de thé sur la table", "чашку чая на столе",
            "la tazza da tè sul tavolo", "a xícara de chá na mesa", "فنجان الشاي على الطاولة")
SPOON = N("the spoon", "スプーン", "勺子", "湯匙", "스푼", "la cuchara", "den Löffel", "la cuillère", "ложку", "il cucchiaino",
          "a colher", "الملعقة")
JIGSAW = N("the jigsaw board on the wall", "壁のジグソーパズル", "墙上的拼图板", "牆上的拼圖板", "벽의 퍼즐 판",
           "el puzle de la pared", "das Puzzlebrett an der Wand", "le puzzle au mur", "пазл на стене", "il puzzle sulla parete",
           "o quebra-cabeça da parede", "لوحة الأحجية على الجدار")
JIGSAW_KEY = N("the jigsaw key", "パズルの鍵", "拼图钥匙", "拼圖鑰匙", "퍼즐 열쇠", "la llave del puzle", "den Puzzleschlüssel",
               "la clé du puzzle", "ключ от пазла", "la chiave del puzzle", "a chave do quebra-cabeça", "مفتاح الأحجية")
KEYHOLE = N("the keyhole", "鍵穴", "钥匙孔", "鑰匙孔", "열쇠 구멍", "la cerradura", "das Schlüsselloch", "la serrure",
            "замочную скважину", "il buco della serratura", "a fechadura", "ثقب المفتاح")
MUG_RACK = N("the mug rack", "マグカップ掛け", "马克杯架", "馬克杯架", "머그잔 걸이", "el colgador de tazas", "das Tassenbrett",
             "le porte-tasses", "подставку для кружек", "il portatazze", "o porta-canecas", "حامل الأكواب")
BUTTON_BOX = N("the button box by the cafe door", "カフェの扉の横のボタン箱", "咖啡厅门旁的按钮盒", "咖啡廳門旁的按鈕盒",
               "카페 문 옆 버튼 상자", "la caja de botones junto a la puerta del café", "die Knopfkiste an der Cafétür",
               "la boîte à boutons près de la porte du café", "коробку с кнопками у двери в кафе",
               "la scatola dei pulsanti vicino alla porta del caffè", "a caixa de botões junto à porta do café",
               "علبة الأزرار بجانب باب المقهى")
CANDLE = N("the touch candle", "タッチキャンドル", "点火蜡烛", "點火蠟燭", "터치 캔들", "la vela de encender", "die Zündkerze",
           "la bougie d'allumage", "свечу для зажигания", "la candela da accensione", "a vela de acender", "شمعة الإشعال")
PLAQUE = N("the plaque beside the oven", "オーブンの横のプレート", "烤箱旁的铭牌", "烤箱旁的銘牌", "오븐 옆 명판",
           "la placa junto al horno", "das Schild neben dem Ofen", "la plaque à côté du four", "табличку у духовки",
           "la targhetta accanto al forno", "a placa ao lado do forno", "اللوحة بجانب الفرن")
CANDLE_SHELF = N("the candle cup shelf", "キャンドルカップの棚", "烛杯架", "燭杯架", "캔들 컵 선반", "el estante de las velas",
                 "das Kerzenregal", "l'étagère à bougies", "полку со свечами", "lo scaffale delle candele",
                 "a prateleira das velas", "رف أكواب الشموع")
SWITCH_PANEL = N("the switch panel under the oven", "オーブンの下のスイッチパネル", "烤箱下方的开关面板", "烤箱下方的開關面板",
                 "오븐 아래 스위치 패널", "el panel de mandos bajo el horno", "das Schaltfeld unter dem Ofen",
                 "le panneau de commande sous le four", "панель переключателей под духовкой",
                 "il pannello dei comandi sotto il forno", "o painel de controle sob o forno", "لوحة المفاتيح تحت الفرن")
SNOWMAN = N("the dice snowman", "サイコロの雪だるま", "骰子雪人", "骰子雪人", "주사위 눈사람", "el muñeco de nieve de dados",
            "den Würfelschneemann", "le bonhomme de neige en dés", "снеговика из кубиков", "il pupazzo di neve di dadi",
            "o boneco de neve de dados", "رجل الثلج المصنوع من النرد")
KNIFE = N("the palette knife", "パレットナイフ", "抹刀", "抹刀", "팔레트 나이프", "la espátula", "die Palette", "la spatule",
          "кондитерскую лопатку", "la spatola", "a espátula", "سكين التزيين")
MEMO = N("the memo", "メモ", "便条", "便條", "메모", "la nota", "den Zettel", "le mémo", "записку", "il biglietto", "o bilhete",
         "المذكرة")
CAKE_BOX = N("the cake box on the top shelf", "一番上の段のケーキ箱", "最上层的蛋糕盒", "最上層的蛋糕盒", "맨 위 칸의 케이크 상자",
             "la caja de pastel del estante de arriba", "die Tortenschachtel im obersten Fach", "la boîte à gâteau en haut",
             "коробку с тортом на верхней полке", "la scatola della torta sul ripiano alto",
             "a caixa de bolo na prateleira de cima", "علبة الكعكة في الرف العلوي")
CHEESE_CAKE = N("the cheese cake", "チーズケーキ", "芝士蛋糕", "起司蛋糕", "치즈케이크", "la tarta de queso", "den Käsekuchen",
                "le gâteau au fromage", "чизкейк", "la cheesecake", "o cheesecake", "كعكة الجبن")
TABLE_B = N("the mouse's table", "ネズミのテーブル", "老鼠的桌子", "老鼠的桌子", "생쥐의 테이블", "la mesa del ratón",
            "den Tisch der Maus", "la table de la souris", "столик мышки", "il tavolo del topo", "a mesa do rato", "طاولة الفأر")
MOUSE = N("the mouse", "ネズミ", "老鼠", "老鼠", "생쥐", "el ratón", "die Maus", "la souris", "мышку", "il topo", "o rato", "الفأر")
COIN = N("the coin", "コイン", "硬币", "硬幣", "동전", "la moneda", "die Münze", "la pièce", "монету", "la moneta", "a moeda",
         "العملة")
BALANCE = N("the balance", "天びん", "天平", "天平", "천칭", "la balanza", "die Waage", "la balance", "весы", "la bilancia",
            "a balança", "الميزان")
PURSE = N("the coin purse", "コイン入れ", "硬币袋", "硬幣袋", "동전 지갑", "el monedero", "den Münzbeutel", "le porte-monnaie",
          "кошелёк для монет", "il portamonete", "o porta-moedas", "محفظة العملات")
PAN = N("the balance's pan", "天びんの皿", "天平的托盘", "天平的托盤", "천칭 접시", "el platillo de la balanza",
        "die Waagschale", "le plateau de la balance", "чашу весов", "il piatto della bilancia", "o prato da balança", "كفة الميزان")
LAST_DRAWER = N("the drawer at the bottom of the bookshelf", "本棚の一番下の引き出し", "书架最下面的抽屉", "書架最下面的抽屜",
                "책장 맨 아래 서랍", "el cajón de abajo de la librería", "die unterste Schublade des Bücherregals",
                "le tiroir du bas de la bibliothèque", "нижний ящик книжного шкафа", "il cassetto in fondo alla libreria",
                "a gaveta de baixo da estante", "الدرج السفلي لخزانة الكتب")
NOTE = N("the folded note", "折りたたまれたメモ", "折起来的纸条", "折起來的紙條", "접힌 쪽지", "la nota doblada",
         "den gefalteten Zettel", "le mot plié", "сложенную записку", "il foglietto piegato", "o bilhete dobrado",
         "الورقة المطوية")
TABLET = N("the tablet", "タブレット", "平板电脑", "平板電腦", "태블릿", "la tableta", "das Tablet", "la tablette", "планшет",
           "il tablet", "o tablet", "الجهاز اللوحي")
CANDY_BALL = N("the candy ball", "キャンディボール", "糖果球", "糖果球", "사탕 공", "la bola de caramelo", "die Zuckerkugel",
               "la boule de bonbon", "леденцовый шар", "la palla di caramella", "a bola de bala", "كرة الحلوى")
BASKET = N("the basket", "かご", "篮子", "籃子", "바구니", "la cesta", "den Korb", "le panier", "корзинку", "il cestino",
           "a cesta", "السلة")
DESK = N("the desk dials", "机のダイヤル", "桌上的转盘", "桌上的轉盤", "책상 다이얼", "los diales del escritorio",
         "die Drehknöpfe am Tisch", "les cadrans du bureau", "диски на столе", "le manopole della scrivania",
         "os mostradores da mesa", "أقراص المكتب")
POCKET_WATCH = N("the pocket watch", "懐中時計", "怀表", "懷錶", "회중시계", "el reloj de bolsillo", "die Taschenuhr",
                 "la montre à gousset", "карманные часы", "l'orologio da tasca", "o relógio de bolso", "ساعة الجيب")
CLOCK = N("the clock", "時計", "时钟", "時鐘", "시계", "el reloj", "die Uhr", "l'horloge", "часы", "l'orologio", "o relógio",
          "الساعة")


def bar_close_up(item):
    """The steps done on an item's close-up, opened from the item bar."""
    return say(T("Open the close-up of {0} from the item bar, then tap it.", "アイテム欄で{0}を拡大して、タップしよう。",
                 "在道具栏里放大{0}，然后点击它。", "在道具欄裡放大{0}，然後點擊它。", "아이템 창에서 {0}을(를) 확대한 뒤 탭하세요.",
                 "Amplía {0} desde la barra de objetos y tócalo.", "Öffne {0} groß aus der Gegenstandsleiste und tippe darauf.",
                 "Agrandissez {0} depuis la barre d'objets, puis touchez-le.",
                 "Откройте {0} крупно на панели предметов и нажмите на предмет.",
                 "Ingrandisci {0} dalla barra degli oggetti e toccalo.", "Amplie {0} na barra de itens e toque nele.",
                 "افتح {0} مكبَّرًا من شريط الأغراض ثم اضغط عليه."), item)


BAR_LOOK = T("Look at {0} closely in the item bar.", "アイテム欄で{0}をよく見てみよう。", "在道具栏里仔细看看{0}。",
             "在道具欄裡仔細看看{0}。", "아이템 창에서 {0}을(를) 자세히 보세요.", "Mira bien {0} en la barra de objetos.",
             "Sieh dir {0} in der Gegenstandsleiste genau an.", "Regardez bien {0} dans la barre d'objets.",
             "Рассмотрите {0} на панели предметов.", "Guarda bene {0} nella barra degli oggetti.",
             "Observe bem {0} na barra de itens.", "انظر جيدًا إلى {0} في شريط الأغراض.")
HAND = T("The clock's hand points to {0}.", "時計の針は{0}を指しているよ。", "时钟的指针指向{0}。", "時鐘的指針指向{0}。",
         "시계 바늘이 {0}을(를) 가리켜요.", "La aguja del reloj marca {0}.", "Der Zeiger der Uhr zeigt auf {0}.",
         "L'aiguille de l'horloge indique {0}.", "Стрелка часов указывает на {0}.", "La lancetta dell'orologio segna {0}.",
         "O ponteiro do relógio aponta para {0}.", "عقرب الساعة يشير إلى {0}.")
CLOCK_HINT = T("Note where the clock's single hand points.", "時計の針がどこを指しているか覚えておこう。",
               "记住时钟唯一的指针指向哪里。", "記住時鐘唯一的指針指向哪裡。", "시계의 바늘 하나가 어디를 가리키는지 기억하세요.",
               "Fíjate adónde apunta la única aguja del reloj.", "Merk dir, wohin der einzige Zeiger der Uhr zeigt.",
               "Notez où pointe l'unique aiguille de l'horloge.", "Запомните, куда указывает единственная стрелка часов.",
               "Nota dove punta l'unica lancetta dell'orologio.", "Repare para onde aponta o único ponteiro do relógio.",
               "تذكّر إلى أين يشير عقرب الساعة الوحيد.")


def clock(first, clock_screen, button, where, hand):
    return tap_through(first, CLOCK, button, clock_screen, seen=where, hint=CLOCK_HINT, answer=say(HAND, hand))


def jigsaw_piece(n):
    piece = N("jigsaw piece %d" % n, "パズルのピース%d" % n, "拼图块%d" % n, "拼圖塊%d" % n, "퍼즐 조각 %d" % n,
              "la pieza de puzle %d" % n, "das Puzzleteil %d" % n, "la pièce de puzzle %d" % n, "кусочек пазла %d" % n,
              "il pezzo di puzzle %d" % n, "a peça de quebra-cabeça %d" % n, "قطعة الأحجية %d" % n)
    slot = N("the slot its picture fits", "絵が合う場所", "图案吻合的位置", "圖案吻合的位置", "그림이 맞는 자리",
             "el hueco donde encaja su dibujo", "die Stelle, an die sein Bild passt", "l'emplacement où son dessin s'accorde",
             "место, куда подходит рисунок", "il posto in cui combacia il disegno", "o lugar onde o desenho se encaixa",
             "المكان الذي تتطابق فيه صورتها")
    return tap_through(602, JIGSAW, "ScreenButton680", 680,
                       seen=T("The jigsaw board on the wall has four empty slots.", "壁のジグソーパズルには空いた場所が4つあるよ。",
                              "墙上的拼图板有四个空位。", "牆上的拼圖板有四個空位。", "벽의 퍼즐 판에 빈자리가 네 개 있어요.",
                              "El puzle de la pared tiene cuatro huecos.", "Das Puzzlebrett an der Wand hat vier leere Stellen.",
                              "Le puzzle au mur a quatre emplacements vides.", "В пазле на стене четыре пустых места.",
                              "Il puzzle sulla parete ha quattro spazi vuoti.", "O quebra-cabeça da parede tem quatro espaços vazios.",
                              "في لوحة الأحجية على الجدار أربعة أماكن فارغة."),
                       hint=T("Each piece shows part of the picture; the slots carry faint outlines.",
                              "ピースにはそれぞれ絵の一部が描かれているよ。場所にはうっすら輪郭があるよ。",
                              "每块拼图都画着图的一部分，空位上有淡淡的轮廓。", "每塊拼圖都畫著圖的一部分，空位上有淡淡的輪廓。",
                              "조각마다 그림의 일부가 있고, 빈자리에 희미한 윤곽이 있어요.",
                              "Cada pieza muestra parte del dibujo; los huecos tienen contornos tenues.",
                              "Jedes Teil zeigt einen Teil des Bildes; die Stellen tragen feine Umrisse.",
                              "Chaque pièce montre une partie du dessin ; les emplacements ont de légers contours.",
                              "На каждом кусочке часть рисунка; на местах видны слабые контуры.",
                              "Ogni pezzo mostra parte del disegno; gli spazi hanno contorni tenui.",
                              "Cada peça mostra parte do desenho; os espaços têm contornos leves.",
                              "كل قطعة تُظهر جزءًا من الصورة، وللأماكن حدود باهتة."),
                       answer=say(USE, piece, slot), tap="SetItemButton%d" % n)


WALKTHROUGHS.update({
    # Stage 6: the card key opens the cafe door.
    14: tap_through(102, READER, "ScreenButton510", 510,
                    seen=T("There is a card reader beside the cafe door.", "カフェの扉の横にカードリーダーがあるよ。",
                           "咖啡厅门旁有一个读卡器。", "咖啡廳門旁有一個讀卡機。", "카페 문 옆에 카드 리더기가 있어요.",
                           "Junto a la puerta del café hay un lector de tarjetas.", "Neben der Cafétür ist ein Kartenlesegerät.",
                           "Il y a un lecteur de cartes à côté de la porte du café.", "У двери в кафе есть картридер.",
                           "Accanto alla porta del caffè c'è un lettore di tessere.", "Ao lado da porta do café há um leitor de cartões.",
                           "بجانب باب المقهى قارئ بطاقات."),
                    hint=T("Members only: use your card.", "会員専用：カードを使ってね。", "仅限会员：请使用卡片。", "僅限會員：請使用卡片。",
                           "회원 전용: 카드를 사용하세요.", "Solo socios: usa tu tarjeta.", "Nur für Mitglieder: Karte benutzen.",
                           "Réservé aux membres : utilisez votre carte.", "Только для членов клуба: используйте карту.",
                           "Solo soci: usa la tessera.", "Só para sócios: use seu cartão.", "للأعضاء فقط: استخدم بطاقتك."),
                    answer=say(USE, CARD_KEY, READER), tap="UseItemButton"),
    # Stage 7: the spoon in the tea cup, and its handle.
    15: tap_through(521, TEA_CUP, "ScreenButton525", 525,
                    seen=T("A tea cup stands on a table in the cafe corner.", "カフェのテーブルにティーカップがあるよ。",
                           "咖啡角的桌子上放着一个茶杯。", "咖啡角的桌子上放著一個茶杯。", "카페 테이블에 찻잔이 있어요.",
                           "En una mesa del café hay una taza de té.", "Auf einem Tisch im Café steht eine Teetasse.",
                           "Une tasse de thé est posée sur une table du café.", "На столике в кафе стоит чашка чая.",
                           "Su un tavolo del caffè c'è una tazza da tè.", "Há uma xícara de chá numa mesa do café.",
                           "على طاولة في المقهى فنجان شاي."),
                    hint=T("The spoon in the cup has an odd handle.", "カップのスプーンは変わった持ち手をしているよ。",
                           "杯里的勺子柄很奇怪。", "杯裡的湯匙柄很奇怪。", "찻잔 속 스푼의 손잡이가 특이해요.",
                           "La cuchara de la taza tiene un mango raro.", "Der Löffel in der Tasse hat einen seltsamen Griff.",
                           "La cuillère dans la tasse a un drôle de manche.", "У ложки в чашке странная ручка.",
                           "Il cucchiaino nella tazza ha un manico strano.", "A colher na xícara tem um cabo estranho.",
                           "مقبض الملعقة في الفنجان غريب."),
                    answer=say(TAKE, SPOON), tap="GetItemButton"),
    16: {"hint": [page(525, T("The spoon's handle looks like a key. Look at it in the item bar.",
                              "スプーンの持ち手は鍵みたい。アイテム欄で見てみよう。", "勺子柄像一把钥匙，在道具栏里看看。",
                              "湯匙柄像一把鑰匙，在道具欄裡看看。", "스푼 손잡이가 열쇠 같아요. 아이템 창에서 보세요.",
                              "El mango de la cuchara parece una llave. Mírala en la barra de objetos.",
                              "Der Löffelgriff sieht aus wie ein Schlüssel. Sieh ihn dir in der Gegenstandsleiste an.",
                              "Le manche de la cuillère ressemble à une clé. Regardez-la dans la barre d'objets.",
                              "Ручка ложки похожа на ключ. Рассмотрите её на панели предметов.",
                              "Il manico del cucchiaino sembra una chiave. Guardalo nella barra degli oggetti.",
                              "O cabo da colher parece uma chave. Veja na barra de itens.",
                              "مقبض الملعقة يشبه المفتاح. انظر إليها في شريط الأغراض."))],
         "answer": [page(525, bar_close_up(SPOON))]},
    # Stage 8: the four pieces into the jigsaw, then the key.
    17: jigsaw_piece(1),
    18: jigsaw_piece(2),
    19: jigsaw_piece(3),
    20: jigsaw_piece(4),
    21: {"hint": [page(681, T("The finished picture has a keyhole.", "完成した絵に鍵穴があるよ。", "完成的画上有一个钥匙孔。",
                              "完成的畫上有一個鑰匙孔。", "완성된 그림에 열쇠 구멍이 있어요.", "El dibujo terminado tiene una cerradura.",
                              "Das fertige Bild hat ein Schlüsselloch.", "Le dessin terminé a une serrure.",
                              "На собранной картине есть замочная скважина.", "Il disegno finito ha una serratura.",
                              "O desenho pronto tem uma fechadura.", "في الصورة المكتملة ثقب مفتاح."))],
         "answer": [page(681, say(USE, JIGSAW_KEY, KEYHOLE), tap="UseKeyButton")]},
    # Stage 16: the mug sizes into the button box.
    37: tap_through(523, MUG_RACK, "ScreenButton535", 535,
                    seen=T("The cafe counter has a rack of mugs.", "カフェのカウンターにマグカップが掛かっているよ。",
                           "咖啡厅的柜台上挂着一排马克杯。", "咖啡廳的櫃檯上掛著一排馬克杯。", "카페 카운터에 머그잔이 걸려 있어요.",
                           "En la barra del café hay un colgador de tazas.", "An der Cafétheke hängen Tassen.",
                           "Le comptoir du café a un porte-tasses.", "На стойке кафе висят кружки.",
                           "Al bancone del caffè c'è un portatazze.", "No balcão do café há um porta-canecas.",
                           "على طاولة المقهى حامل أكواب."),
                    hint=T("Note the sizes of the mugs from left to right.", "マグカップの大きさを左から順に覚えておこう。",
                           "从左到右记住马克杯的大小。", "從左到右記住馬克杯的大小。", "머그잔 크기를 왼쪽부터 기억하세요.",
                           "Fíjate en el tamaño de las tazas de izquierda a derecha.", "Merk dir die Größen der Tassen von links nach rechts.",
                           "Notez la taille des tasses de gauche à droite.", "Запомните размеры кружек слева направо.",
                           "Nota le dimensioni delle tazze da sinistra a destra.", "Repare no tamanho das canecas da esquerda para a direita.",
                           "تذكّر أحجام الأكواب من اليسار إلى اليمين."),
                    answer=T("From the left: large, small, medium, small, large.", "左から、大、小、中、小、大。",
                             "从左到右：大、小、中、小、大。", "從左到右：大、小、中、小、大。", "왼쪽부터 대, 소, 중, 소, 대.",
                             "Desde la izquierda: grande, pequeña, mediana, pequeña, grande.",
                             "Von links: groß, klein, mittel, klein, groß.", "De gauche à droite : grande, petite, moyenne, petite, grande.",
                             "Слева: большая, маленькая, средняя, маленькая, большая.",
                             "Da sinistra: grande, piccola, media, piccola, grande.",
                             "Da esquerda: grande, pequena, média, pequena, grande.",
                             "من اليسار: كبير، صغير، متوسط، صغير، كبير.")),
    38: tap_through(102, BUTTON_BOX, "ScreenButton415", 415,
                    seen=T("The box beside the cafe door has a large, a medium and a small button.",
                           "カフェの扉の横の箱には、大・中・小のボタンがあるよ。", "咖啡厅门旁的盒子上有大、中、小三个按钮。",
                           "咖啡廳門旁的盒子上有大、中、小三個按鈕。", "카페 문 옆 상자에 대, 중, 소 버튼이 있어요.",
                           "La caja junto a la puerta del café tiene un botón grande, uno mediano y uno pequeño.",
                           "Die Kiste an der Cafétür hat einen großen, einen mittleren und einen kleinen Knopf.",
                           "La boîte près de la porte du café a un grand, un moyen et un petit bouton.",
                           "На коробке у двери в кафе есть большая, средняя и маленькая кнопки.",
                           "La scatola vicino alla porta del caffè ha un pulsante grande, uno medio e uno piccolo.",
                           "A caixa junto à porta do café tem um botão grande, um médio e um pequeno.",
                           "في العلبة بجانب باب المقهى زر كبير ومتوسط وصغير."),
                    hint=T("Press them in the order of the mug sizes.", "マグカップの大きさの順に押そう。", "按马克杯大小的顺序按下。",
                           "按馬克杯大小的順序按下。", "머그잔 크기 순서대로 누르세요.", "Púlsalos en el orden de los tamaños de las tazas.",
                           "Drück sie in der Reihenfolge der Tassengrößen.", "Appuyez dans l'ordre des tailles des tasses.",
                           "Нажимайте в порядке размеров кружек.", "Premili nell'ordine delle dimensioni delle tazze.",
                           "Aperte na ordem dos tamanhos das canecas.", "اضغطها بترتيب أحجام الأكواب."),
                    answer=T("Press large, small, medium, small, large. Then tap OK.", "大、小、中、小、大の順に押して、OKをタップ。",
                             "依次按大、小、中、小、大，然后点击OK。", "依序按大、小、中、小、大，然後點擊OK。",
                             "대, 소, 중, 소, 대 순서로 누르고 OK를 탭하세요.", "Pulsa grande, pequeño, mediano, pequeño, grande. Luego toca OK.",
                             "Drück groß, klein, mittel, klein, groß. Dann tippe auf OK.",
                             "Appuyez sur grand, petit, moyen, petit, grand. Puis touchez OK.",
                             "Нажмите: большая, маленькая, средняя, маленькая, большая. Затем OK.",
                             "Premi grande, piccolo, medio, piccolo, grande. Poi tocca OK.",
                             "Aperte grande, pequeno, médio, pequeno, grande. Depois toque em OK.",
                             "اضغط: كبير، صغير، متوسط، صغير، كبير. ثم اضغط OK.")),
    39: {"hint": [page(102, say(LOOK, BUTTON_BOX)), page(416, say(LOOK, CANDLE), {"Hikidashi5": "open"})],
         "answer": [page(102, say(TAP, BUTTON_BOX), tap="ScreenButton415"),
                    page(416, say(TAKE, CANDLE), {"Hikidashi5": "open"}, "GetItemButton")]},
    # Stage 17: the plaque, the candle, the candle cups and the oven knobs.
    40: tap_through(711, PLAQUE, "ScreenButton764", 764,
                    hint=T("The plaque tells how to light the oven.", "プレートにオーブンの火のつけ方が書いてあるよ。",
                           "铭牌上写着烤箱的点火方法。", "銘牌上寫著烤箱的點火方法。", "명판에 오븐 켜는 법이 적혀 있어요.",
                           "La placa explica cómo encender el horno.", "Das Schild sagt, wie man den Ofen anzündet.",
                           "La plaque explique comment allumer le four.", "На табличке написано, как зажечь духовку.",
                           "La targhetta spiega come accendere il forno.", "A placa explica como acender o forno.",
                           "تشرح اللوحة كيف يُشعَل الفرن."),
                    answer=T("Light the shop's candle cups in the order of the flames: green, pink, blue, yellow, orange.",
                             "お店のキャンドルカップを炎の順に灯そう：緑、ピンク、青、黄、オレンジ。",
                             "按火焰的顺序点亮店里的烛杯：绿、粉、蓝、黄、橙。", "按火焰的順序點亮店裡的燭杯：綠、粉紅、藍、黃、橙。",
                             "가게의 캔들 컵을 불꽃 순서대로 켜세요: 초록, 분홍, 파랑, 노랑, 주황.",
                             "Enciende las velas de la tienda en el orden de las llamas: verde, rosa, azul, amarillo, naranja.",
                             "Zünde die Kerzen im Laden in der Reihenfolge der Flammen an: grün, rosa, blau, gelb, orange.",
                             "Allumez les bougies de la boutique dans l'ordre des flammes : vert, rose, bleu, jaune, orange.",
                             "Зажгите свечи в магазине в порядке огней: зелёная, розовая, синяя, жёлтая, оранжевая.",
                             "Accendi le candele del negozio nell'ordine delle fiamme: verde, rosa, blu, giallo, arancione.",
                             "Acenda as velas da loja na ordem das chamas: verde, rosa, azul, amarelo, laranja.",
                             "أشعل شموع المتجر بترتيب اللهب: أخضر، وردي، أزرق، أصفر، برتقالي.")),
    88: {"hint": [page(420, T("The touch candle is not lit yet.", "タッチキャンドルにはまだ火がついていないよ。", "点火蜡烛还没点着。",
                              "點火蠟燭還沒點著。", "터치 캔들에 아직 불이 붙지 않았어요.", "La vela todavía no está encendida.",
                              "Die Zündkerze brennt noch nicht.", "La bougie d'allumage n'est pas encore allumée.",
                              "Свеча ещё не зажжена.", "La candela non è ancora accesa.", "A vela ainda não está acesa.",
                              "شمعة الإشعال لم تُشعَل بعد."))],
         "answer": [page(420, bar_close_up(CANDLE))]},
    41: tap_through(520, CANDLE_SHELF, "ScreenButton420", 420,
                    hint=T("Light the cups in the order of the flames on the oven plaque.", "オーブンのプレートの炎の順にカップを灯そう。",
                           "按烤箱铭牌上火焰的顺序点亮烛杯。", "按烤箱銘牌上火焰的順序點亮燭杯。", "오븐 명판의 불꽃 순서대로 컵을 켜세요.",
                           "Enciende las velas en el orden de las llamas de la placa del horno.",
                           "Zünde die Kerzen in der Reihenfolge der Flammen auf dem Ofenschild an.",
                           "Allumez les bougies dans l'ordre des flammes de la plaque du four.",
                           "Зажгите свечи в порядке огней на табличке у духовки.",
                           "Accendi le candele nell'ordine delle fiamme sulla targhetta del forno.",
                           "Acenda as velas na ordem das chamas da placa do forno.", "أشعل الأكواب بترتيب اللهب على لوحة الفرن."),
                    answer=T("Select the lit candle and tap the cups 4, 1, 5, 3, 2 from the left. Then tap OK.",
                             "火のついたキャンドルを選んで、左から4、1、5、3、2番目のカップをタップ。そしてOK。",
                             "选中点着的蜡烛，依次点击左起第4、1、5、3、2个烛杯，然后点击OK。",
                             "選取點著的蠟燭，依序點擊左起第4、1、5、3、2個燭杯，然後點擊OK。",
                             "불 붙은 캔들을 선택하고 왼쪽부터 4, 1, 5, 3, 2번째 컵을 탭한 뒤 OK를 탭하세요.",
                             "Selecciona la vela encendida y toca las velas 4, 1, 5, 3, 2 desde la izquierda. Luego toca OK.",
                             "Wähle die brennende Kerze und tippe auf die Becher 4, 1, 5, 3, 2 von links. Dann tippe auf OK.",
                             "Sélectionnez la bougie allumée et touchez les tasses 4, 1, 5, 3, 2 depuis la gauche. Puis touchez OK.",
                             "Выберите зажжённую свечу и нажмите на чашки 4, 1, 5, 3, 2 слева. Затем OK.",
                             "Seleziona la candela accesa e tocca le coppe 4, 1, 5, 3, 2 da sinistra. Poi tocca OK.",
                             "Selecione a vela acesa e toque nos copos 4, 1, 5, 3, 2 da esquerda. Depois toque em OK.",
                             "اختر الشمعة المشتعلة واضغط الأكواب 4، 1، 5، 3، 2 من اليسار. ثم اضغط OK.")),
    42: {"hint": [page(422, T("The candle cups now stand at different heights.", "キャンドルカップの高さが変わったよ。",
                              "烛杯现在高低不一。", "燭杯現在高低不一。", "캔들 컵의 높이가 달라졌어요.",
                              "Las velas están ahora a distintas alturas.", "Die Kerzenbecher stehen jetzt unterschiedlich hoch.",
                              "Les bougies sont maintenant à des hauteurs différentes.", "Свечи теперь стоят на разной высоте.",
                              "Le candele ora sono ad altezze diverse.", "As velas agora estão em alturas diferentes.",
                              "أصبحت أكواب الشموع على ارتفاعات مختلفة.")),
                  page(763, say(LOOK, SWITCH_PANEL)),
                  page(765, T("Set the five knobs like the cups' heights. The lowest cup means the knob stays down.",
                              "5つのつまみをカップの高さに合わせよう。一番低いカップのつまみは下のまま。",
                              "把五个旋钮调成烛杯的高度，最低的烛杯对应的旋钮保持在最下面。",
                              "把五個旋鈕調成燭杯的高度，最低的燭杯對應的旋鈕保持在最下面。",
                              "다섯 손잡이를 컵 높이에 맞추세요. 가장 낮은 컵의 손잡이는 그대로 아래예요.",
                              "Pon los cinco mandos como las alturas de las velas. La más baja significa que el mando se queda abajo.",
                              "Stell die fünf Regler wie die Becherhöhen. Der niedrigste Becher heißt: Regler bleibt unten.",
                              "Réglez les cinq boutons comme les hauteurs des bougies. La plus basse : le bouton reste en bas.",
                              "Выставьте пять ручек по высоте свечей. Самая низкая — ручка остаётся внизу.",
                              "Imposta le cinque manopole come le altezze delle candele. La più bassa: la manopola resta giù.",
                              "Ajuste os cinco botões como as alturas das velas. A mais baixa: o botão fica embaixo.",
                              "اضبط المقابض الخمسة مثل ارتفاعات الأكواب. أخفض كوب يعني أن المقبض يبقى في الأسفل."))],
         "answerClass": "Answer42",
         "answer": [page(422, T("From the left, the heights are: lowest, middle, highest, second highest, second lowest.",
                                "左から高さは、一番低い、真ん中、一番高い、2番目に高い、2番目に低い。",
                                "从左到右的高度：最低、中间、最高、第二高、第二低。", "從左到右的高度：最低、中間、最高、第二高、第二低。",
                                "왼쪽부터 높이: 가장 낮음, 중간, 가장 높음, 두 번째로 높음, 두 번째로 낮음.",
                                "Desde la izquierda: la más baja, la del medio, la más alta, la segunda más alta, la segunda más baja.",
                                "Von links: am niedrigsten, mittel, am höchsten, zweithöchste, zweitniedrigste.",
                                "De gauche à droite : la plus basse, la moyenne, la plus haute, la deuxième plus haute, la deuxième plus basse.",
                                "Слева: самая низкая, средняя, самая высокая, вторая по высоте, вторая снизу.",
                                "Da sinistra: la più bassa, la media, la più alta, la seconda più alta, la seconda più bassa.",
                                "Da esquerda: a mais baixa, a do meio, a mais alta, a segunda mais alta, a segunda mais baixa.",
                                "من اليسار: الأخفض، المتوسط، الأعلى، الثاني علوًا، الثاني انخفاضًا.")),
                    page(763, say(TAP, SWITCH_PANEL), tap="ScreenButton765"),
                    page(765, T("Set the knobs as shown, then tap OK.", "見本のとおりにつまみを合わせて、OKをタップ。",
                                "按照示范调好旋钮，然后点击OK。", "按照示範調好旋鈕，然後點擊OK。", "보이는 대로 손잡이를 맞추고 OK를 탭하세요.",
                                "Pon los mandos como se muestra y toca OK.", "Stell die Regler wie gezeigt ein und tippe auf OK.",
                                "Réglez les boutons comme montré, puis touchez OK.", "Выставьте ручки, как показано, и нажмите OK.",
                                "Imposta le manopole come mostrato, poi tocca OK.", "Ajuste os botões como mostrado e toque em OK.",
                                "اضبط المقابض كما يظهر ثم اضغط OK."))]},
})

THREE = N("3 o'clock", "3時", "3点", "3點", "3시", "las tres", "drei Uhr", "trois heures", "три часа", "le tre",
               "três horas", "الثالثة")
TEN_THIRTY = N("half past ten", "10時半", "10点半", "10點半", "10시 반", "las diez y media", "halb elf",
                    "dix heures et demie", "половину одиннадцатого", "le dieci e mezza", "dez e meia", "العاشرة والنصف")
SIX = N("6 o'clock", "6時", "6点", "6點", "6시", "las seis", "sechs Uhr", "six heures", "шесть часов", "le sei",
             "seis horas", "السادسة")
SEVEN_THIRTY = N("half past seven", "7時半", "7点半", "7點半", "7시 반", "las siete y media", "halb acht",
                      "sept heures et demie", "половину восьмого", "le sette e mezza", "sete e meia", "السابعة والنصف")
DELIVERY = T("The delivery counter in the kitchen has things to look at.", "キッチンの配達カウンターに見るものがあるよ。",
             "厨房的配送台上有东西可看。", "廚房的配送台上有東西可看。", "주방 배달 카운터에 볼 것이 있어요.",
             "En el mostrador de entregas de la cocina hay cosas que mirar.", "Auf der Liefertheke in der Küche gibt es etwas zu sehen.",
             "Le comptoir de livraison de la cuisine a des choses à voir.", "На кухонной стойке доставки есть что посмотреть.",
             "Sul bancone delle consegne in cucina c'è qualcosa da vedere.", "No balcão de entregas da cozinha há coisas para ver.",
             "على طاولة التوصيل في المطبخ أشياء تستحق النظر.")

WALKTHROUGHS.update({
    # Stage 18: the four clocks, then the desk dials.
    43: clock(710, 713, "ScreenButton713", T("There is a round clock above the bowl counter.", "ボウルのカウンターの上に丸い時計があるよ。",
              "碗所在的台面上方有一个圆形时钟。", "碗所在的檯面上方有一個圓形時鐘。", "볼이 있는 조리대 위에 둥근 시계가 있어요.",
              "Sobre la encimera del bol hay un reloj redondo.", "Über der Theke mit der Schüssel hängt eine runde Uhr.",
              "Au-dessus du plan de travail il y a une horloge ronde.", "Над столом с миской висят круглые часы.",
              "Sopra il bancone della ciotola c'è un orologio rotondo.", "Acima da bancada da tigela há um relógio redondo.",
              "فوق طاولة الوعاء ساعة مستديرة."), THREE),
    44: clock(901, 935, "ScreenButton935", T("There is a square clock on the cafe wall.", "カフェの壁に四角い時計があるよ。",
              "咖啡厅墙上有一个方形时钟。", "咖啡廳牆上有一個方形時鐘。", "카페 벽에 네모난 시계가 있어요.",
              "En la pared del café hay un reloj cuadrado.", "An der Caféwand hängt eine eckige Uhr.",
              "Il y a une horloge carrée au mur du café.", "На стене кафе висят квадратные часы.",
              "Sulla parete del caffè c'è un orologio quadrato.", "Há um relógio quadrado na parede do café.",
              "على جدار المقهى ساعة مربعة."), TEN_THIRTY),
    45: clock(702, 703, "ScreenButton703", T("There is a triangle clock on the landing.", "踊り場に三角の時計があるよ。",
              "楼梯平台上有一个三角形时钟。", "樓梯平台上有一個三角形時鐘。", "계단참에 세모난 시계가 있어요.",
              "En el rellano hay un reloj triangular.", "Auf dem Treppenabsatz hängt eine dreieckige Uhr.",
              "Il y a une horloge triangulaire sur le palier.", "На лестничной площадке висят треугольные часы.",
              "Sul pianerottolo c'è un orologio triangolare.", "Há um relógio triangular no patamar.",
              "على بسطة الدرج ساعة مثلثة."), SIX),
    46: clock(800, 804, "ScreenButton804", T("A pocket watch with a star lies on the delivery counter.", "配達カウンターに星の懐中時計があるよ。",
              "配送台上放着一块带星星的怀表。", "配送台上放著一塊帶星星的懷錶。", "배달 카운터에 별 무늬 회중시계가 있어요.",
              "En el mostrador de entregas hay un reloj de bolsillo con una estrella.",
              "Auf der Liefertheke liegt eine Taschenuhr mit einem Stern.",
              "Une montre à gousset étoilée est posée sur le comptoir de livraison.",
              "На стойке доставки лежат карманные часы со звездой.",
              "Sul bancone delle consegne c'è un orologio da tasca con una stella.",
              "No balcão de entregas há um relógio de bolso com uma estrela.", "على طاولة التوصيل ساعة جيب عليها نجمة."),
              SEVEN_THIRTY),
    47: {"hint": [page(825, T("Each dial has the frame of one clock. Turn it to that clock's hand.",
                              "ダイヤルにはそれぞれ時計の枠があるよ。その時計の針に合わせよう。",
                              "每个转盘都有一个时钟的边框，把它转到那个时钟的指针位置。",
                              "每個轉盤都有一個時鐘的邊框，把它轉到那個時鐘的指針位置。",
                              "다이얼마다 시계 테두리가 있어요. 그 시계의 바늘에 맞추세요.",
                              "Cada dial tiene el marco de un reloj. Gíralo hasta la aguja de ese reloj.",
                              "Jeder Drehknopf hat den Rahmen einer Uhr. Dreh ihn auf den Zeiger dieser Uhr.",
                              "Chaque cadran a le cadre d'une horloge. Tournez-le sur l'aiguille de cette horloge.",
                              "У каждого диска рамка одних из часов. Поверните его, как стрелку этих часов.",
                              "Ogni manopola ha la cornice di un orologio. Girala come la sua lancetta.",
                              "Cada mostrador tem a moldura de um relógio. Gire até o ponteiro desse relógio.",
                              "لكل قرص إطار ساعة. أدِره إلى عقرب تلك الساعة."))],
         "answerClass": "Answer47",
         "answer": [page(825, T("Circle to 3, square to half past ten, triangle to 6, star to half past seven. Then tap OK.",
                                "丸は3時、四角は10時半、三角は6時、星は7時半。そしてOK。",
                                "圆形转到3点，方形10点半，三角形6点，星形7点半，然后点击OK。",
                                "圓形轉到3點，方形10點半，三角形6點，星形7點半，然後點擊OK。",
                                "동그라미 3시, 네모 10시 반, 세모 6시, 별 7시 반. 그리고 OK.",
                                "Círculo a las 3, cuadrado a las 10 y media, triángulo a las 6, estrella a las 7 y media. Luego toca OK.",
                                "Kreis auf 3, Quadrat auf halb elf, Dreieck auf 6, Stern auf halb acht. Dann tippe auf OK.",
                                "Cercle sur 3 h, carré sur 10 h 30, triangle sur 6 h, étoile sur 7 h 30. Puis touchez OK.",
                                "Круг на 3, квадрат на половину одиннадцатого, треугольник на 6, звезда на половину восьмого. Затем OK.",
                                "Cerchio sulle 3, quadrato sulle 10 e mezza, triangolo sulle 6, stella sulle 7 e mezza. Poi tocca OK.",
                                "Círculo nas 3, quadrado nas 10 e meia, triângulo nas 6, estrela nas 7 e meia. Depois toque em OK.",
                                "الدائرة على 3، المربع على 10:30، المثلث على 6، النجمة على 7:30. ثم اضغط OK."))]},
    48: {"hint": [page(710, T("The desk door has opened.", "机の扉が開いたよ。", "桌子的门打开了。", "桌子的門打開了。", "책상 문이 열렸어요.",
                              "La puerta del escritorio se ha abierto.", "Die Tür am Tisch ist aufgegangen.", "La porte du bureau s'est ouverte.",
                              "Дверца стола открылась.", "Lo sportello della scrivania si è aperto.", "A porta da mesa se abriu.",
                              "انفتح باب المكتب.")),
                  page(826, say(LOOK, MITTEN), {"Hiraki8": "open"})],
         "answer": [page(710, say(TAP, DESK), tap="ScreenButton825"),
                    page(826, say(TAKE, MITTEN), {"Hiraki8": "open"}, "GetItemButton")]},
    # Stage 21: the spiral ball and the tablet lock.
    52: tap_through(800, CANDY_BALL, "ScreenButton815", 815,
                    seen=DELIVERY,
                    hint=T("Read the digits along the spiral stripe, from the centre outward.",
                           "らせんの模様にそって、中心から数字を読もう。", "沿着螺旋条纹从中心向外读出数字。",
                           "沿著螺旋條紋從中心向外讀出數字。", "나선 무늬를 따라 가운데부터 숫자를 읽으세요.",
                           "Lee los números de la espiral desde el centro hacia fuera.",
                           "Lies die Ziffern entlang der Spirale von der Mitte nach außen.",
                           "Lisez les chiffres le long de la spirale, du centre vers l'extérieur.",
                           "Прочитайте цифры вдоль спирали от центра наружу.",
                           "Leggi le cifre lungo la spirale, dal centro verso l'esterno.",
                           "Leia os números ao longo da espiral, do centro para fora.",
                           "اقرأ الأرقام على طول الخط الحلزوني من المركز إلى الخارج."),
                    answer=T("From the centre outward: 3, 8, 1, 5.", "中心から、3、8、1、5。", "从中心向外：3、8、1、5。",
                             "從中心向外：3、8、1、5。", "가운데부터 3, 8, 1, 5.", "Desde el centro: 3, 8, 1, 5.",
                             "Von der Mitte nach außen: 3, 8, 1, 5.", "Du centre vers l'extérieur : 3, 8, 1, 5.",
                             "От центра наружу: 3, 8, 1, 5.", "Dal centro verso l'esterno: 3, 8, 1, 5.",
                             "Do centro para fora: 3, 8, 1, 5.", "من المركز إلى الخارج: 3، 8، 1، 5.")),
    53: tap_through(810, TABLET, "ScreenButton811", 811,
                    seen=T("The tablet's lock screen shows a spiral starting at its centre.", "タブレットのロック画面に、中心から始まるらせんがあるよ。",
                           "平板的锁屏上有一个从中心开始的螺旋。", "平板的鎖定畫面上有一個從中心開始的螺旋。",
                           "태블릿 잠금 화면에 가운데에서 시작하는 나선이 있어요.",
                           "La pantalla de bloqueo muestra una espiral que empieza en el centro.",
                           "Der Sperrbildschirm des Tablets zeigt eine Spirale, die in der Mitte beginnt.",
                           "L'écran de verrouillage montre une spirale qui part du centre.",
                           "На экране блокировки спираль, начинающаяся в центре.",
                           "La schermata di blocco mostra una spirale che parte dal centro.",
                           "A tela de bloqueio mostra uma espiral que começa no centro.",
                           "تُظهر شاشة القفل حلزونًا يبدأ من المركز."),
                    hint=T("Enter the digits of the candy ball's spiral.", "キャンディボールのらせんの数字を入れよう。",
                           "输入糖果球螺旋上的数字。", "輸入糖果球螺旋上的數字。", "사탕 공 나선의 숫자를 입력하세요.",
                           "Introduce los números de la espiral de la bola de caramelo.", "Gib die Ziffern der Spirale auf der Zuckerkugel ein.",
                           "Entrez les chiffres de la spirale de la boule de bonbon.", "Введите цифры со спирали леденцового шара.",
                           "Inserisci le cifre della spirale della palla di caramella.", "Digite os números da espiral da bola de bala.",
                           "أدخل أرقام حلزون كرة الحلوى."),
                    answer=T("Set 3, 8, 1, 5. Then tap OK.", "3、8、1、5にしてOKをタップ。", "设成3、8、1、5，然后点击OK。",
                             "設成3、8、1、5，然後點擊OK。", "3, 8, 1, 5로 맞추고 OK를 탭하세요.", "Pon 3, 8, 1, 5 y toca OK.",
                             "Stell 3, 8, 1, 5 ein und tippe auf OK.", "Réglez 3, 8, 1, 5, puis touchez OK.",
                             "Наберите 3, 8, 1, 5 и нажмите OK.", "Imposta 3, 8, 1, 5, poi tocca OK.",
                             "Ajuste 3, 8, 1, 5 e toque em OK.", "اضبط 3، 8، 1، 5 ثم اضغط OK.")),
})

CAKE = N("the cake", "ケーキ", "蛋糕", "蛋糕", "케이크", "el pastel", "den Kuchen", "le gâteau", "торт", "la torta", "o bolo",
         "الكعكة")
WHITE_BOWL = N("the fresh cream bowl", "生クリームのボウル", "鲜奶油碗", "鮮奶油碗", "생크림 볼", "el bol de nata",
               "die Sahneschüssel", "le bol de crème fraîche", "миску со сливочным кремом", "la ciotola della panna",
               "a tigela de chantili", "وعاء الكريمة الطازجة")
BROWN_BOWL = N("the chocolate cream bowl", "チョコクリームのボウル", "巧克力奶油碗", "巧克力奶油碗", "초코 크림 볼",
               "el bol de crema de chocolate", "die Schokocremeschüssel", "le bol de crème au chocolat",
               "миску с шоколадным кремом", "la ciotola della crema al cioccolato", "a tigela de creme de chocolate",
               "وعاء كريمة الشوكولاتة")
FRUIT_STRAWBERRY = N("the strawberries", "いちご", "草莓", "草莓", "딸기", "las fresas", "die Erdbeeren", "les fraises",
                     "клубнику", "le fragole", "os morangos", "الفراولة")
MANGO = N("the mango", "マンゴー", "芒果", "芒果", "망고", "el mango", "die Mango", "la mangue", "манго", "il mango", "a manga",
          "المانجو")
BANANA = N("the banana", "バナナ", "香蕉", "香蕉", "바나나", "el plátano", "die Banane", "la banane", "банан", "la banana",
           "a banana", "الموز")
EDGE_ONLY = T("Tap {0} once: it goes round the edge. Leave the middle empty.", "{0}を1回タップしてふちに並べよう。真ん中は空けておこう。",
              "点一下{0}，摆在边缘一圈，中间空着。", "點一下{0}，擺在邊緣一圈，中間空著。",
              "{0}을(를) 한 번 탭해서 가장자리에 두르세요. 가운데는 비워 두세요.",
              "Toca {0} una vez: va alrededor del borde. Deja el centro vacío.",
              "Tippe einmal auf {0}: Das kommt rundherum an den Rand. Die Mitte bleibt frei.",
              "Touchez {0} une fois : cela fait le tour du bord. Laissez le milieu vide.",
              "Нажмите на {0} один раз — по краю. Середину оставьте пустой.",
              "Tocca {0} una volta: va lungo il bordo. Lascia vuoto il centro.",
              "Toque em {0} uma vez: vai em volta da borda. Deixe o meio vazio.",
              "اضغط على {0} مرة واحدة ليوضع حول الحافة. اترك الوسط فارغًا.")
EDGE_MIDDLE = T("Tap {0} for the edge, then {1} for the middle.", "{0}をタップしてふちに、次に{1}をタップして真ん中に。",
                "先点{0}摆在边缘，再点{1}放在中间。", "先點{0}擺在邊緣，再點{1}放在中間。",
                "{0}을(를) 탭해서 가장자리에, 다음에 {1}을(를) 탭해서 가운데에 두세요.",
                "Toca {0} para el borde y después {1} para el centro.",
                "Tippe auf {0} für den Rand, dann auf {1} für die Mitte.",
                "Touchez {0} pour le bord, puis {1} pour le milieu.",
                "Нажмите на {0} для края, затем на {1} для середины.",
                "Tocca {0} per il bordo, poi {1} per il centro.", "Toque em {0} para a borda e depois em {1} para o meio.",
                "اضغط على {0} للحافة، ثم على {1} للوسط.")
WISH = T("Tap {0} to see the wish, then serve that cake.", "{0}をタップして願いを見て、そのケーキを出そう。",
         "点击{0}看看它的愿望，然后端上那样的蛋糕。", "點擊{0}看看牠的願望，然後端上那樣的蛋糕。",
         "{0}을(를) 탭해서 바라는 것을 보고, 그 케이크를 내주세요.", "Toca {0} para ver su deseo y sirve ese pastel.",
         "Tippe auf {0}, um den Wunsch zu sehen, und serviere diesen Kuchen.",
         "Touchez {0} pour voir son souhait, puis servez ce gâteau.",
         "Нажмите на {0}, чтобы увидеть желание, и подайте такой торт.",
         "Tocca {0} per vedere il desiderio, poi servi quella torta.", "Toque em {0} para ver o desejo e sirva esse bolo.",
         "اضغط على {0} لترى الأمنية، ثم قدّم تلك الكعكة.")
MAKE_CAKE = T("Make a cake on the work table: take a sponge and spread cream on it.",
              "作業台でケーキを作ろう：スポンジを取ってクリームをぬろう。", "在工作台上做蛋糕：拿一块海绵蛋糕，抹上奶油。",
              "在工作台上做蛋糕：拿一塊海綿蛋糕，抹上奶油。", "작업대에서 케이크를 만드세요: 스펀지를 들고 크림을 바르세요.",
              "Haz un pastel en la mesa de trabajo: coge un bizcocho y úntalo de crema.",
              "Mach auf dem Arbeitstisch einen Kuchen: Nimm einen Biskuit und streich Creme darauf.",
              "Faites un gâteau sur la table de travail : prenez une génoise et couvrez-la de crème.",
              "Сделайте торт на рабочем столе: возьмите бисквит и намажьте кремом.",
              "Prepara una torta sul tavolo da lavoro: prendi un pan di spagna e spalma la crema.",
              "Faça um bolo na mesa de trabalho: pegue um pão de ló e passe creme.",
              "اصنع كعكة على طاولة العمل: خذ كعكة إسفنجية واطلِها بالكريمة.")
DECORATE = T("Then add fruit on the decoration counter: the edge first, then the middle.",
             "次にデコレーション台で果物をのせよう：ふちが先、真ん中はあと。", "然后在装饰台上放水果：先边缘，后中间。",
             "然後在裝飾台上放水果：先邊緣，後中間。", "그다음 데코레이션 대에서 과일을 올리세요: 가장자리 먼저, 가운데는 나중에.",
             "Luego pon fruta en la mesa de decoración: primero el borde, después el centro.",
             "Dann leg an der Dekorationstheke Obst darauf: zuerst den Rand, dann die Mitte.",
             "Puis ajoutez des fruits au comptoir de décoration : d'abord le bord, puis le milieu.",
             "Затем украсьте фруктами на столе для украшения: сначала край, потом середину.",
             "Poi aggiungi la frutta al bancone delle decorazioni: prima il bordo, poi il centro.",
             "Depois ponha frutas na bancada de decoração: primeiro a borda, depois o meio.",
             "ثم أضف الفاكهة على طاولة التزيين: الحافة أولًا ثم الوسط.")
COIN_ON_TABLE = T("A coin lies on the table after the meal.", "食べ終わったテーブルにコインがあるよ。", "吃完后的桌上有一枚硬币。",
                  "吃完後的桌上有一枚硬幣。", "식사를 마친 테이블에 동전이 있어요.", "Tras la comida hay una moneda en la mesa.",
                  "Nach dem Essen liegt eine Münze auf dem Tisch.", "Après le repas, une pièce est posée sur la table.",
                  "После еды на столике лежит монета.", "Dopo il pasto c'è una moneta sul tavolo.",
                  "Depois da refeição há uma moeda na mesa.", "بعد الطعام توجد عملة على الطاولة.")


def guest_cake(cafe, screen, button, guest, cream, fruit):
    return {
        "hint": [page(830, MAKE_CAKE), page(840, DECORATE), page(cafe, say(LOOK, guest)), page(screen, say(WISH, guest))],
        "answer": [page(830, say(TAKE, SPONGE), tap="CakeButton"),
                   page(830, say(USE, KNIFE, cream), tap="NamaCreamButton" if cream is WHITE_BOWL else "ChocoCreamButton"),
                   page(840, fruit),
                   page(cafe, say(TAP, guest), tap=button),
                   page(screen, say(USE, CAKE, guest))],
    }


def guest_coin(cafe, screen, button, guest_table):
    return tap_through(cafe, guest_table, button, screen, hint=COIN_ON_TABLE, answer=say(TAKE, COIN), tap="GetItemButton")


CAT = N("the cat", "ネコ", "猫", "貓", "고양이", "el gato", "die Katze", "le chat", "кошку", "il gatto", "o gato", "القطة")
RABBIT = N("the rabbit", "ウサギ", "兔子", "兔子", "토끼", "el conejo", "den Hasen", "le lapin", "кролика", "il coniglio",
           "o coelho", "الأرنب")
KOALA = N("the koala", "コアラ", "考拉", "無尾熊", "코알라", "el koala", "den Koala", "le koala", "коалу", "il koala", "o coala",
          "الكوالا")
MONKEY = N("the monkey", "サル", "猴子", "猴子", "원숭이", "el mono", "den Affen", "le singe", "обезьяну", "la scimmia",
           "o macaco", "القرد")
CAT_TABLE = N("the cat's table", "ネコのテーブル", "猫的桌子", "貓的桌子", "고양이 테이블", "la mesa del gato", "den Tisch der Katze",
              "la table du chat", "столик кошки", "il tavolo del gatto", "a mesa do gato", "طاولة القطة")
RABBIT_TABLE = N("the rabbit's table", "ウサギのテーブル", "兔子的桌子", "兔子的桌子", "토끼 테이블", "la mesa del conejo",
                 "den Tisch des Hasen", "la table du lapin", "столик кролика", "il tavolo del coniglio", "a mesa do coelho",
                 "طاولة الأرنب")
KOALA_TABLE = N("the koala's table", "コアラのテーブル", "考拉的桌子", "無尾熊的桌子", "코알라 테이블", "la mesa del koala",
                "den Tisch des Koalas", "la table du koala", "столик коалы", "il tavolo del koala", "a mesa do coala",
                "طاولة الكوالا")
MONKEY_TABLE = N("the monkey's table", "サルのテーブル", "猴子的桌子", "猴子的桌子", "원숭이 테이블", "la mesa del mono",
                 "den Tisch des Affen", "la table du singe", "столик обезьяны", "il tavolo della scimmia", "a mesa do macaco",
                 "طاولة القرد")

WALKTHROUGHS.update({
    # Stage 22: the strawberries ordered on the tablet, then the basket.
    54: {
        "hintClass": "Hint54",
        "hint": [
            page(800, T("The tablet on the delivery counter is unlocked now.", "配達カウンターのタブレットのロックが外れたよ。",
                        "配送台上的平板已经解锁了。", "配送台上的平板已經解鎖了。", "배달 카운터의 태블릿 잠금이 풀렸어요.",
                        "La tableta del mostrador de entregas ya está desbloqueada.", "Das Tablet auf der Liefertheke ist jetzt entsperrt.",
                        "La tablette du comptoir de livraison est déverrouillée.", "Планшет на стойке доставки разблокирован.",
                        "Il tablet sul bancone delle consegne ora è sbloccato.", "O tablet do balcão de entregas está desbloqueado.",
                        "الجهاز اللوحي على طاولة التوصيل صار مفتوحًا.")),
            page(810, T("It opens a shop app.", "お店のアプリが開くよ。", "它会打开一个商店应用。", "它會打開一個商店應用程式。",
                        "쇼핑 앱이 열려요.", "Abre una aplicación de tienda.", "Es öffnet eine Shop-App.", "Elle ouvre une appli de boutique.",
                        "На нём открывается приложение магазина.", "Apre un'app del negozio.", "Ele abre um app de loja.",
                        "يفتح تطبيق متجر.")),
            page(810, T("Something for the cakes can be ordered there.", "ケーキに使うものを注文できるよ。", "在那里可以订购做蛋糕用的东西。",
                        "在那裡可以訂購做蛋糕用的東西。", "케이크에 쓸 것을 주문할 수 있어요.", "Allí se puede pedir algo para los pasteles.",
                        "Dort kann man etwas für die Kuchen bestellen.", "On peut y commander de quoi garnir les gâteaux.",
                        "Там можно заказать что-то для тортов.", "Lì si può ordinare qualcosa per le torte.",
                        "Lá dá para pedir algo para os bolos.", "يمكن طلب شيء للكعك من هناك.")),
            page(810, T("Choose the strawberries.", "いちごを選ぼう。", "选择草莓。", "選擇草莓。", "딸기를 고르세요.", "Elige las fresas.",
                        "Wähle die Erdbeeren.", "Choisissez les fraises.", "Выберите клубнику.", "Scegli le fragole.",
                        "Escolha os morangos.", "اختر الفراولة.")),
            page(810, T("Buy them. They cost nothing.", "買おう。お金はかからないよ。", "买下来，不用花钱。", "買下來，不用花錢。",
                        "사세요. 돈은 들지 않아요.", "Cómpralas. No cuestan nada.", "Kauf sie. Sie kosten nichts.",
                        "Achetez-les. Elles ne coûtent rien.", "Купите её. Это бесплатно.", "Comprale. Non costano nulla.",
                        "Compre. Não custam nada.", "اشترِها. إنها مجانية.")),
            page(850, T("A bird brings the basket to the counter.", "鳥がかごをカウンターに運んでくるよ。", "一只鸟把篮子送到配送台。",
                        "一隻鳥把籃子送到配送台。", "새가 바구니를 카운터로 가져와요.", "Un pájaro trae la cesta al mostrador.",
                        "Ein Vogel bringt den Korb zur Theke.", "Un oiseau apporte le panier au comptoir.",
                        "Птица приносит корзинку к стойке.", "Un uccello porta il cestino al bancone.",
                        "Um pássaro traz a cesta até o balcão.", "يحمل طائر السلة إلى الطاولة.")),
        ],
        "answer": [
            page(800, say(TAP, TABLET)),
            page(810, T("Tap the tablet's screen to open the shop app.", "タブレットの画面をタップしてアプリを開こう。",
                        "点击平板的屏幕打开商店应用。", "點擊平板的螢幕打開商店應用程式。", "태블릿 화면을 탭해서 앱을 여세요.",
                        "Toca la pantalla de la tableta para abrir la tienda.", "Tippe auf den Bildschirm des Tablets, um die App zu öffnen.",
                        "Touchez l'écran de la tablette pour ouvrir l'appli.", "Нажмите на экран планшета, чтобы открыть приложение.",
                        "Tocca lo schermo del tablet per aprire l'app.", "Toque na tela do tablet para abrir o app.",
                        "اضغط على شاشة الجهاز اللوحي لفتح التطبيق.")),
            page(810, T("Tap the strawberries, then buy them.", "いちごをタップして、買おう。", "点击草莓，然后购买。", "點擊草莓，然後購買。",
                        "딸기를 탭한 뒤 사세요.", "Toca las fresas y cómpralas.", "Tippe auf die Erdbeeren und kauf sie.",
                        "Touchez les fraises, puis achetez-les.", "Нажмите на клубнику и купите её.", "Tocca le fragole, poi comprale.",
                        "Toque nos morangos e compre.", "اضغط على الفراولة ثم اشترِها.")),
            page(850, T("Wait for the bird to bring the basket.", "鳥がかごを運んでくるのを待とう。", "等鸟把篮子送来。", "等鳥把籃子送來。",
                        "새가 바구니를 가져올 때까지 기다리세요.", "Espera a que el pájaro traiga la cesta.",
                        "Warte, bis der Vogel den Korb bringt.", "Attendez que l'oiseau apporte le panier.",
                        "Подождите, пока птица принесёт корзинку.", "Aspetta che l'uccello porti il cestino.",
                        "Espere o pássaro trazer a cesta.", "انتظر حتى يحضر الطائر السلة.")),
        ],
    },
    55: {"hint": [page(851, T("A basket has arrived at the counter.", "カウンターにかごが届いたよ。", "篮子送到配送台了。", "籃子送到配送台了。",
                              "카운터에 바구니가 도착했어요.", "Ha llegado una cesta al mostrador.", "Ein Korb ist an der Theke angekommen.",
                              "Un panier est arrivé au comptoir.", "К стойке прибыла корзинка.", "Al bancone è arrivato un cestino.",
                              "Uma cesta chegou ao balcão.", "وصلت سلة إلى الطاولة."))],
         "answer": [page(851, say(TAKE, STRAWBERRIES))]},
    # Stage 24: the memo, the dice snowman and the palette knife.
    57: {"hint": [page(851, T("Taking the strawberries uncovered something on the counter.", "いちごを取ったら、カウンターに何か見えたよ。",
                              "拿走草莓后，台面上露出了什么。", "拿走草莓後，檯面上露出了什麼。", "딸기를 가져가자 카운터에 무언가가 보여요.",
                              "Al coger las fresas apareció algo en el mostrador.", "Unter den Erdbeeren kam etwas auf der Theke zum Vorschein.",
                              "En prenant les fraises, quelque chose est apparu sur le comptoir.",
                              "Когда вы взяли клубнику, на стойке что-то показалось.",
                              "Prendendo le fragole è comparso qualcosa sul bancone.", "Ao pegar os morangos, algo apareceu no balcão.",
                              "عند أخذ الفراولة ظهر شيء على الطاولة.")),
                  page(800, say(LOOK, MEMO))],
         "answer": [page(851, say(LOOK, MEMO)), page(800, say(TAKE, MEMO), tap="GetItemButton")]},
    90: {"hint": [page(800, say(BAR_LOOK, MEMO))], "answer": [page(800, bar_close_up(MEMO))]},
    58: {"hint": [page(120, say(LOOK, SNOWMAN)),
                  page(150, T("The memo tells what each colour's dice must add up to.", "メモには色ごとのサイコロの合計が書いてあるよ。",
                              "便条上写着每种颜色骰子的点数和。", "便條上寫著每種顏色骰子的點數和。", "메모에 색깔별 주사위 합이 적혀 있어요.",
                              "La nota dice cuánto deben sumar los dados de cada color.",
                              "Der Zettel sagt, was die Würfel jeder Farbe zusammen ergeben.",
                              "Le mémo indique la somme des dés de chaque couleur.",
                              "В записке сказано, сколько должны дать в сумме кубики каждого цвета.",
                              "Il biglietto dice quanto devono fare i dadi di ogni colore.",
                              "O bilhete diz quanto os dados de cada cor devem somar.", "تقول المذكرة كم يجب أن يكون مجموع نرد كل لون."))],
         "answerClass": "Answer58",
         "answer": [page(120, say(TAP, SNOWMAN), tap="ScreenButton150"),
                    page(150, T("Red makes 10, green 9, orange 5 and blue 10. Set the dice as shown, then tap OK.",
                                "赤は10、緑は9、オレンジは5、青は10。見本のとおりにしてOK。",
                                "红色合计10，绿色9，橙色5，蓝色10。按照示范设置骰子，然后点击OK。",
                                "紅色合計10，綠色9，橙色5，藍色10。按照示範設定骰子，然後點擊OK。",
                                "빨강 10, 초록 9, 주황 5, 파랑 10. 보이는 대로 맞추고 OK를 탭하세요.",
                                "El rojo suma 10, el verde 9, el naranja 5 y el azul 10. Pon los dados como se muestra y toca OK.",
                                "Rot ergibt 10, Grün 9, Orange 5 und Blau 10. Stell die Würfel wie gezeigt und tippe auf OK.",
                                "Rouge fait 10, vert 9, orange 5 et bleu 10. Placez les dés comme montré, puis touchez OK.",
                                "Красные дают 10, зелёные 9, оранжевый 5, синие 10. Поставьте кубики, как показано, и нажмите OK.",
                                "Rosso fa 10, verde 9, arancione 5 e blu 10. Metti i dadi come mostrato, poi tocca OK.",
                                "Vermelho soma 10, verde 9, laranja 5 e azul 10. Ajuste os dados como mostrado e toque em OK.",
                                "الأحمر مجموعه 10، والأخضر 9، والبرتقالي 5، والأزرق 10. اضبط النرد كما يظهر ثم اضغط OK."))]},
    59: {"hint": [page(120, say(LOOK, SNOWMAN)), page(151, say(LOOK, KNIFE), {"Hikidashi3": "open"})],
         "answer": [page(120, say(TAP, SNOWMAN), tap="ScreenButton150"),
                    page(151, say(TAKE, KNIFE), {"Hikidashi3": "open"}, "GetItemButton")]},
    # Stages 25-28: a cake for each guest, as its wish shows.
    61: dict(guest_cake(902, 970, "ScreenButton970", CAT, WHITE_BOWL, say(EDGE_ONLY, FRUIT_STRAWBERRY)), answerClass="Answer61"),
    63: guest_cake(901, 920, "ScreenButton920", RABBIT, BROWN_BOWL, say(EDGE_ONLY, FRUIT_STRAWBERRY)),
    65: guest_cake(902, 960, "ScreenButton960", KOALA, WHITE_BOWL, say(EDGE_MIDDLE, MANGO, BANANA)),
    67: guest_cake(901, 910, "ScreenButton910", MONKEY, BROWN_BOWL, say(EDGE_MIDDLE, BANANA, FRUIT_STRAWBERRY)),
    # Stage 29: the coins left on the guests' tables.
    62: guest_coin(902, 973, "ScreenButton970", CAT_TABLE),
    64: guest_coin(901, 923, "ScreenButton920", RABBIT_TABLE),
    66: guest_coin(902, 963, "ScreenButton960", KOALA_TABLE),
    68: guest_coin(901, 913, "ScreenButton910", MONKEY_TABLE),
})

WALKTHROUGHS.update({
    # Stage 30: the reserved cheese cake for the mouse, and the coin it gives.
    69: {"hint": [shelf(741, T("The fridge's top shelf holds a cake box.", "冷蔵庫の一番上の段にケーキの箱があるよ。",
                               "冰箱最上层有一个蛋糕盒。", "冰箱最上層有一個蛋糕盒。", "냉장고 맨 위 칸에 케이크 상자가 있어요.",
                               "En el estante de arriba de la nevera hay una caja de pastel.",
                               "Im obersten Fach des Kühlschranks steht eine Tortenschachtel.",
                               "En haut du réfrigérateur, il y a une boîte à gâteau.",
                               "На верхней полке холодильника коробка с тортом.",
                               "Sul ripiano alto del frigorifero c'è una scatola da torta.",
                               "Na prateleira de cima da geladeira há uma caixa de bolo.", "في الرف العلوي للثلاجة علبة كعكة.")),
                  page(744, T("All four guests have had their cake, so the reserved cheese cake can go now.",
                              "4人のお客さんがみんなケーキを食べたから、予約のチーズケーキを持っていけるよ。",
                              "四位客人都吃过蛋糕了，预留的芝士蛋糕现在可以拿走了。", "四位客人都吃過蛋糕了，預留的起司蛋糕現在可以拿走了。",
                              "네 손님이 모두 케이크를 먹었으니 예약된 치즈케이크를 가져갈 수 있어요.",
                              "Los cuatro clientes ya tienen su pastel: ya puedes llevar la tarta de queso reservada.",
                              "Alle vier Gäste hatten ihren Kuchen, also darf der reservierte Käsekuchen jetzt mit.",
                              "Les quatre clients ont eu leur gâteau : le gâteau au fromage réservé peut partir.",
                              "Все четыре гостя получили торт, так что отложенный чизкейк можно взять.",
                              "Tutti e quattro gli ospiti hanno avuto la torta: ora la cheesecake prenotata può andare.",
                              "Os quatro clientes já comeram bolo, então o cheesecake reservado pode ir agora.",
                              "حصل الضيوف الأربعة على كعكاتهم، فيمكن أخذ كعكة الجبن المحجوزة الآن."))],
         "answer": [shelf(741, say(TAP, CAKE_BOX), "ScreenButton744"),
                    page(744, say(TAKE, CHEESE_CAKE), tap="GetItemButton")]},
    70: tap_through(521, TABLE_B, "ScreenButton560", 560,
                    seen=T("The mouse now sits at a table in the cafe corner.", "ネズミが1階のカフェのテーブルにいるよ。",
                           "老鼠现在坐在咖啡角的桌旁。", "老鼠現在坐在咖啡角的桌旁。", "생쥐가 카페 테이블에 앉아 있어요.",
                           "El ratón está ahora en una mesa del café.", "Die Maus sitzt jetzt an einem Tisch im Café.",
                           "La souris est maintenant assise à une table du café.", "Мышка теперь сидит за столиком в кафе.",
                           "Il topo ora è seduto a un tavolo del caffè.", "O rato agora está numa mesa do café.",
                           "الفأر يجلس الآن إلى طاولة في المقهى."),
                    hint=T("The mouse would love a cheese cake.", "ネズミはチーズケーキが食べたいみたい。", "老鼠很想吃芝士蛋糕。",
                           "老鼠很想吃起司蛋糕。", "생쥐는 치즈케이크를 먹고 싶어 해요.", "Al ratón le encantaría una tarta de queso.",
                           "Die Maus hätte gern einen Käsekuchen.", "La souris rêve d'un gâteau au fromage.",
                           "Мышка мечтает о чизкейке.", "Il topo vorrebbe tanto una cheesecake.", "O rato adoraria um cheesecake.",
                           "يتمنى الفأر كعكة جبن."),
                    answer=say(USE, CHEESE_CAKE, MOUSE), tap="NezumiButton"),
    71: {"hint": [page(564, T("The mouse holds out a coin.", "ネズミがコインを差し出しているよ。", "老鼠递出一枚硬币。", "老鼠遞出一枚硬幣。",
                              "생쥐가 동전을 내밀고 있어요.", "El ratón te ofrece una moneda.", "Die Maus hält eine Münze hin.",
                              "La souris tend une pièce.", "Мышка протягивает монету.", "Il topo porge una moneta.",
                              "O rato oferece uma moeda.", "يمد الفأر عملة."))],
         "answer": [page(564, say(TAKE, COIN), tap="GetItemButton")]},
    # Stage 31: the lucky coin baked into the cheese cake.
    72: {"hint": [page(560, T("The mouse has fallen asleep. Look at its plate.", "ネズミが眠ったよ。お皿を見てみよう。",
                              "老鼠睡着了，看看它的盘子。", "老鼠睡著了，看看牠的盤子。", "생쥐가 잠들었어요. 접시를 보세요.",
                              "El ratón se ha dormido. Mira su plato.", "Die Maus ist eingeschlafen. Sieh dir ihren Teller an.",
                              "La souris s'est endormie. Regardez son assiette.", "Мышка уснула. Посмотрите на её тарелку.",
                              "Il topo si è addormentato. Guarda il suo piatto.", "O rato adormeceu. Olhe o prato dele.",
                              "نام الفأر. انظر إلى صحنه."))],
         "answer": [page(560, say(TAKE, COIN), tap="GetItemButton")]},
    # Stage 32: six coins on the balance.
    80: tap_through(600, BALANCE, "ScreenButton620", 620,
                    hint=T("The label under the pans says six. Put your coins on the pan.", "皿の下のラベルには「6」。コインを皿にのせよう。",
                           "托盘下的标签写着“六”。把硬币放到托盘上。", "托盤下的標籤寫著「六」。把硬幣放到托盤上。",
                           "접시 아래 라벨에 ‘6’이라고 적혀 있어요. 동전을 접시에 올리세요.",
                           "La etiqueta bajo los platillos dice seis. Pon tus monedas en el platillo.",
                           "Das Schild unter den Schalen sagt sechs. Leg deine Münzen in die Schale.",
                           "L'étiquette sous les plateaux dit six. Posez vos pièces sur le plateau.",
                           "На табличке под чашами написано «шесть». Положите монеты на чашу.",
                           "L'etichetta sotto i piatti dice sei. Metti le tue monete sul piatto.",
                           "A etiqueta sob os pratos diz seis. Coloque suas moedas no prato.",
                           "الملصق تحت الكفتين يقول ستة. ضع عملاتك على الكفة."),
                    answer=say(USE, PURSE, PAN), tap="TenbinButton"),
    # Stage 33: the note in the last drawer and the ladybugs.
    81: {"hint": [page(600, T("A drawer at the bottom of the bookshelf has slid out.", "本棚の一番下の引き出しが出てきたよ。",
                              "书架最下面的抽屉滑出来了。", "書架最下面的抽屜滑出來了。", "책장 맨 아래 서랍이 나왔어요.",
                              "Se ha abierto el cajón de abajo de la librería.", "Die unterste Schublade des Bücherregals ist herausgefahren.",
                              "Le tiroir du bas de la bibliothèque est sorti.", "Нижний ящик книжного шкафа выдвинулся.",
                              "Il cassetto in fondo alla libreria è uscito.", "A gaveta de baixo da estante saiu.",
                              "انزلق الدرج السفلي لخزانة الكتب.")),
                  page(625, say(LOOK, NOTE)),
                  page(626, T("Read the note.", "メモを読もう。", "读一读纸条。", "讀一讀紙條。", "쪽지를 읽으세요.", "Lee la nota.",
                              "Lies den Zettel.", "Lisez le mot.", "Прочитайте записку.", "Leggi il foglietto.", "Leia o bilhete.",
                              "اقرأ الورقة."))],
         "answer": [page(600, say(TAP, LAST_DRAWER), tap="ScreenButton625"), page(625, say(TAP, NOTE), tap="ScreenButton626"),
                    page(626, T("The note says: count the spots, fewest first.", "メモには「点を数えて、少ない順に」。",
                                "纸条上写着：数一数斑点，从少到多。", "紙條上寫著：數一數斑點，從少到多。", "쪽지에는 ‘점을 세어 적은 순서대로’라고 적혀 있어요.",
                                "La nota dice: cuenta los puntos, primero los que menos tienen.",
                                "Auf dem Zettel steht: Zähl die Punkte, die wenigsten zuerst.",
                                "Le mot dit : comptez les points, le moins d'abord.", "В записке: посчитайте точки, сначала меньше.",
                                "Il foglietto dice: conta i puntini, prima i meno.", "O bilhete diz: conte as pintas, primeiro as menores.",
                                "تقول الورقة: عُدّ النقاط، الأقل أولًا."))]},
    87: {"hint": [page(625, T("Press the ladybugs in the order the note gives.", "メモのとおりの順にテントウムシを押そう。",
                              "按纸条上说的顺序按瓢虫。", "按紙條上說的順序按瓢蟲。", "쪽지에 적힌 순서대로 무당벌레를 누르세요.",
                              "Pulsa las mariquitas en el orden que da la nota.", "Drück die Marienkäfer in der Reihenfolge des Zettels.",
                              "Appuyez sur les coccinelles dans l'ordre du mot.", "Нажимайте на божьих коровок в порядке из записки.",
                              "Premi le coccinelle nell'ordine del foglietto.", "Aperte as joaninhas na ordem do bilhete.",
                              "اضغط الخنافس بالترتيب الذي تذكره الورقة."))],
         "answer": [page(625, T("The ladybugs have 3, 1, 5, 2, 4 spots. Press the 2nd, 4th, 1st, 5th and 3rd from the left, then tap OK.",
                                "テントウムシの点は3、1、5、2、4。左から2、4、1、5、3番目を押してOK。",
                                "瓢虫的斑点数是3、1、5、2、4。依次按左起第2、4、1、5、3只，然后点击OK。",
                                "瓢蟲的斑點數是3、1、5、2、4。依序按左起第2、4、1、5、3隻，然後點擊OK。",
                                "무당벌레의 점은 3, 1, 5, 2, 4개. 왼쪽부터 2, 4, 1, 5, 3번째를 누르고 OK를 탭하세요.",
                                "Las mariquitas tienen 3, 1, 5, 2 y 4 puntos. Pulsa la 2.ª, 4.ª, 1.ª, 5.ª y 3.ª desde la izquierda y toca OK.",
                                "Die Marienkäfer haben 3, 1, 5, 2, 4 Punkte. Drück den 2., 4., 1., 5. und 3. von links und tippe auf OK.",
                                "Les coccinelles ont 3, 1, 5, 2, 4 points. Appuyez sur la 2e, 4e, 1re, 5e et 3e depuis la gauche, puis OK.",
                                "У божьих коровок 3, 1, 5, 2, 4 точки. Нажмите 2-ю, 4-ю, 1-ю, 5-ю и 3-ю слева, затем OK.",
                                "Le coccinelle hanno 3, 1, 5, 2, 4 puntini. Premi la 2ª, 4ª, 1ª, 5ª e 3ª da sinistra, poi OK.",
                                "As joaninhas têm 3, 1, 5, 2, 4 pintas. Aperte a 2ª, 4ª, 1ª, 5ª e 3ª da esquerda e toque em OK.",
                                "للخنافس 3، 1، 5، 2، 4 نقاط. اضغط الثانية والرابعة والأولى والخامسة والثالثة من اليسار ثم OK."))]},
    # The cleared game: the way out stays open.
    0: {"hint": [page(600, T("You escaped! Tap the drawer at the bottom of the bookshelf to open the bookshelf again.",
                             "脱出成功！本棚の一番下の引き出しをタップすると、また本棚が開くよ。",
                             "逃脱成功！点击书架最下面的抽屉，书架会再次打开。", "逃脫成功！點擊書架最下面的抽屜，書架會再次打開。",
                             "탈출 성공! 책장 맨 아래 서랍을 탭하면 책장이 다시 열려요.",
                             "¡Has escapado! Toca el cajón de abajo de la librería para volver a abrirla.",
                             "Du bist entkommen! Tippe auf die unterste Schublade, um das Bücherregal wieder zu öffnen.",
                             "Vous vous êtes échappé ! Touchez le tiroir du bas pour rouvrir la bibliothèque.",
                             "Вы выбрались! Нажмите на нижний ящик, чтобы снова открыть книжный шкаф.",
                             "Sei fuggito! Tocca il cassetto in fondo per riaprire la libreria.",
                             "Você escapou! Toque na gaveta de baixo para abrir a estante de novo.",
                             "لقد هربت! اضغط على الدرج السفلي لتفتح خزانة الكتب من جديد."))]},
})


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


CONTENT = None


def tap_place(screen, tap):
    if not isinstance(tap, str):
        return tap
    path = os.path.join(CONTENT, "Screen", "Screen%d.json" % screen)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        todo = [json.load(f)]
    while todo:
        node = todo.pop()
        if node.get("name") == tap and "rect" in node:
            return tuple(node["rect"]["position"])
        todo += node.get("children", [])
    sys.exit("Screen%d has no tap area %s" % (screen, tap))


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
    tap = tap_place(p["screen"], p["tap"])
    if tap:
        children.append({
            "name": "TapMark", "rect": centred((240, 240), tap),
            "components": [{"type": "Image", "sprite": "Hint/Images/TapMarkOff", "raycastTarget": False},
                           {"type": "HintTapImage", "m_TapImage": "Page%d/TapMark" % i, "m_TapSprite": "Hint/Images/TapMark",
                            "m_TapOffSprite": "Hint/Images/TapMarkOff"}]})
    return {"name": "Page%d" % i, "active": False, "rect": FULL, "components": [comp], "children": children}


def walkthrough(kind, number, pages, component, has_answer=True):
    prefix = "Hint" if kind == "hint" else "Answer"
    root = {"type": component, "m_ScreenNo": [p["screen"] for p in pages]}
    if kind == "hint":
        root["m_OnAnswer"] = has_answer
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
    global CONTENT
    content = CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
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
            if kind not in w:
                continue  # the cleared game's hint has no answer
            component = w.get(kind + "Class", "HintBase" if kind == "hint" else "AnswerBase")
            doc, terms = walkthrough(kind, number, w[kind], component, "answer" in w)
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
