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
