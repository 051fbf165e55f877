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
    return {
        "hint": [page(710, KITCHEN_BOWL), page(730, say(PUT, ingredient))],
        "answer": [page(710, say(TAP, BOWL), tap="ScreenButton730"),
                   page(730, say(USE, ingredient, BOWL), tap="BowlButton")],
    }


WALKTHROUGHS.update({
    # Stage 9: the little door of the jigsaw picture, then the arrow panel on the gate.
    22: {
        "hint": [
            page(602, T("The finished jigsaw picture on the wall has changed.", "完成したジグソーパズルの絵が変わったよ。",
                        "墙上完成的拼图画变了样。", "牆上完成的拼圖畫變了樣。", "벽에 완성된 퍼즐 그림이 달라졌어요.",
                        "El puzle terminado de la pared ha cambiado.", "Das fertige Puzzlebild an der Wand hat sich verändert.",
                        "Le puzzle terminé au mur a changé.", "Собранный пазл на стене изменился.",
                        "Il puzzle finito sulla parete è cambiato.", "O quebra-cabeça pronto na parede mudou.",
                        "تغيّرت صورة الأحجية المكتملة على الجدار.")),
            page(685, T("The picture has a little door. Knock on it.", "絵に小さな扉があるよ。ノックしてみよう。",
                        "画上有一扇小门，敲敲看。", "畫上有一扇小門，敲敲看。", "그림에 작은 문이 있어요. 노크해 보세요.",
                        "El cuadro tiene una puertecita. Llama a ella.", "Das Bild hat eine kleine Tür. Klopf an.",
                        "Le tableau a une petite porte. Frappez-y.", "На картине есть маленькая дверца. Постучите.",
                        "Il quadro ha una porticina. Bussa.", "O quadro tem uma portinha. Bata nela.",
                        "في الصورة باب صغير. اطرق عليه.")),
        ],
        "answer": [
            page(602, T("Tap the jigsaw picture on the wall.", "壁のジグソーパズルの絵をタップしよう。", "点击墙上的拼图画。",
                        "點擊牆上的拼圖畫。", "벽의 퍼즐 그림을 탭하세요.", "Toca el puzle de la pared.",
                        "Tippe auf das Puzzlebild an der Wand.", "Touchez le puzzle au mur.", "Нажмите на пазл на стене.",
                        "Tocca il puzzle sulla parete.", "Toque no quebra-cabeça da parede.", "اضغط على صورة الأحجية على الجدار."),
                 tap="ScreenButton680"),
            page(685, T("Tap the little door in the picture.", "絵の小さな扉をタップしよう。", "点击画上的小门。", "點擊畫上的小門。",
                        "그림의 작은 문을 탭하세요.", "Toca la puertecita del cuadro.", "Tippe auf die kleine Tür im Bild.",
                        "Touchez la petite porte du tableau.", "Нажмите на маленькую дверцу на картине.",
                        "Tocca la porticina del quadro.", "Toque na portinha do quadro.", "اضغط على الباب الصغير في الصورة."),
                 tap="ScreenButton686"),
        ],
    },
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
    24: {
        "hint": [
            page(710, T("There is a big fridge in the kitchen.", "キッチンに大きな冷蔵庫があるよ。", "厨房里有一台大冰箱。",
                        "廚房裡有一台大冰箱。", "주방에 큰 냉장고가 있어요.", "En la cocina hay una nevera grande.",
                        "In der Küche steht ein großer Kühlschrank.", "Il y a un grand réfrigérateur dans la cuisine.",
                        "На кухне стоит большой холодильник.", "In cucina c'è un grande frigorifero.",
                        "Há uma geladeira grande na cozinha.", "في المطبخ ثلاجة كبيرة.")),
            page(740, say(LOOK, FRIDGE)),
        ],
        "answer": [
            page(710, say(TAP, FRIDGE), tap="ScreenButton740"),
            page(740, say(TAP, FRIDGE_DOOR), tap="ScreenButton741"),
        ],
    },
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
    93: {"hint": [page(711, PLATE_HINT),
                  page(750, T("Pour the batter onto the plate.", "生地を天板に流そう。", "把面糊倒在烤盘上。", "把麵糊倒在烤盤上。",
                              "반죽을 오븐 팬에 부으세요.", "Vierte la masa en la bandeja.", "Gieß den Teig auf das Blech.",
                              "Versez la pâte sur la plaque.", "Вылейте тесто на противень.", "Versa l'impasto nella teglia.",
                              "Despeje a massa na assadeira.", "اسكب الخليط على الصينية."))],
         "answer": [page(711, say(TAP, PLATE_COUNTER), tap="ScreenButton750"),
                    page(750, say(USE, BATTER, PLATE), tap="OvenPlateButton")]},
    94: {"hint": [page(711, PLATE_HINT),
                  page(750, T("The batter is on the plate. Take the plate.", "天板に生地がのったよ。天板を手に入れよう。",
                              "面糊已经在烤盘上了，把烤盘拿走。", "麵糊已經在烤盤上了，把烤盤拿走。", "반죽이 팬에 올라갔어요. 팬을 가져가세요.",
                              "La masa está en la bandeja. Coge la bandeja.", "Der Teig ist auf dem Blech. Nimm das Blech.",
                              "La pâte est sur la plaque. Prenez la plaque.", "Тесто на противне. Возьмите противень.",
                              "L'impasto è nella teglia. Prendi la teglia.", "A massa está na assadeira. Pegue a assadeira.",
                              "الخليط على الصينية. خذ الصينية."))],
         "answer": [page(711, say(TAP, PLATE_COUNTER), tap="ScreenButton750"),
                    page(750, say(TAKE, PLATE), tap="OvenPlateButton")]},
    # Stage 15: the plate into the oven.
    97: {"hint": [page(711, say(LOOK, OVEN_WALL)),
                  page(760, T("The oven is open and empty. Put the plate in.", "オーブンは開いていて空っぽ。天板を入れよう。",
                              "烤箱开着，里面是空的。把烤盘放进去。", "烤箱開著，裡面是空的。把烤盤放進去。",
                              "오븐이 열려 있고 비어 있어요. 팬을 넣으세요.", "El horno está abierto y vacío. Mete la bandeja.",
                              "Der Ofen ist offen und leer. Schieb das Blech hinein.", "Le four est ouvert et vide. Mettez-y la plaque.",
                              "Духовка открыта и пуста. Поставьте туда противень.", "Il forno è aperto e vuoto. Metti dentro la teglia.",
                              "O forno está aberto e vazio. Coloque a assadeira.", "الفرن مفتوح وفارغ. ضع الصينية فيه."))],
         "answer": [page(711, say(TAP, OVEN_WALL), tap="ScreenButton760"),
                    page(760, say(USE, PLATE, OVEN), tap="UseItemButton")]},
    # Stage 19: the baked plate, with the mitten.
    50: {"hint": [page(711, say(LOOK, OVEN_WALL)),
                  page(767, T("The plate is hot! Use the oven mitten to take it.", "天板は熱いよ！ミトンを使って取ろう。",
                              "烤盘很烫！用隔热手套拿。", "烤盤很燙！用隔熱手套拿。", "팬이 뜨거워요! 오븐 장갑으로 꺼내세요.",
                              "¡La bandeja quema! Usa la manopla para cogerla.", "Das Blech ist heiß! Nimm es mit dem Ofenhandschuh.",
                              "La plaque est brûlante ! Prenez-la avec la manique.", "Противень горячий! Возьмите его прихваткой.",
                              "La teglia scotta! Usa il guanto da forno.", "A assadeira está quente! Use a luva de forno.",
                              "الصينية ساخنة! استخدم قفاز الفرن لأخذها."))],
         "answer": [page(711, say(TAP, OVEN_WALL), tap="ScreenButton760"),
                    page(767, say(USE, MITTEN, HOT_PLATE), tap="GetItemButton")]},
    # Stage 20: the sponge onto the work table.
    51: {"hint": [page(714, T("The work table in the kitchen is empty.", "キッチンの作業台が空いているよ。", "厨房的工作台是空的。",
                              "廚房的工作台是空的。", "주방 작업대가 비어 있어요.", "La mesa de trabajo de la cocina está vacía.",
                              "Der Arbeitstisch in der Küche ist leer.", "La table de travail de la cuisine est vide.",
                              "Рабочий стол на кухне пуст.", "Il tavolo da lavoro della cucina è vuoto.",
                              "A mesa de trabalho da cozinha está vazia.", "طاولة العمل في المطبخ فارغة.")),
                  page(828, say(LOOK, WORK_TABLE))],
         "answer": [page(714, say(TAP, TABLE), tap="ScreenButton828"),
                    page(828, say(USE, BAKED, WORK_TABLE), tap="UseItemButton")]},
    # Stage 23: the strawberries into their bowl.
    56: {"hint": [page(714, say(LOOK, DECO_COUNTER)),
                  page(840, T("One fruit bowl is empty. Fill it with the strawberries.", "果物のボウルがひとつ空いているよ。いちごを入れよう。",
                              "有一个水果碗是空的，把草莓放进去。", "有一個水果碗是空的，把草莓放進去。",
                              "과일 그릇 하나가 비어 있어요. 딸기를 담으세요.", "Un cuenco de fruta está vacío. Llénalo de fresas.",
                              "Eine Obstschale ist leer. Füll sie mit den Erdbeeren.", "Un bol à fruits est vide. Remplissez-le de fraises.",
                              "Одна миска для фруктов пуста. Положите туда клубнику.", "Una ciotola della frutta è vuota. Riempila di fragole.",
                              "Uma tigela de frutas está vazia. Encha com os morangos.", "أحد أوعية الفاكهة فارغ. املأه بالفراولة."))],
         "answer": [page(714, say(TAP, DECO_COUNTER), tap="ScreenButton840"),
                    page(840, say(USE, STRAWBERRIES, STRAWBERRY_BOWL), tap="IchigoButton")]},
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
