#!/usr/bin/env python3
"""Writes the player services' UI content: the title and clear groups, the game screen's menu
button, the menu, confirmation, sound, language, how-to-play, special-thanks, memo and book
boards, the outbound addresses, and the small pictures they show.

    tools/make_menu_content.py [CONTENT_DIR]      (default: content/ beside this folder)

Layout: each group and board lays its objects out in design units of a 640 x 1136 screen and
scales itself by 1080 / 640 into the UI canvas (1080 x 1920 reference), so that the places the
code moves objects to on some aspect classes ((0, 470), (-310, -340), ...) keep their meaning on
every screen. A board's root covers any screen (1000 x 1700 design units) with a dim picture
that takes every tap: a board is modal.

Every text names a term of content/Localization/Terms.json, except symbols, digits and the
language names on the language board (each written in its own language). Run it again after
changing a table here; the files it writes are committed.
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_item_content import png_bytes  # noqa: E402  (one PNG writer for the generated pictures)

SCALE = 1080 / 640
BOARD_SIZE = (1000, 1700)

BROWN = (80, 55, 40, 255)
BROWN_SOFT = (120, 90, 70, 235)
CREAM = (255, 248, 238, 255)
PINK = (255, 173, 174, 255)  # the theme colour
ROSE = (236, 140, 150, 255)
LILAC = (150, 120, 200, 255)
WHITE = (255, 255, 255, 255)
DIM = (40, 28, 20, 150)
CLEAR = (255, 255, 255, 0)
PAPER = (252, 246, 226, 255)

# ---------------------------------------------------------------- pictures


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.rows = [bytearray(bytes(fill) * w) for _ in range(h)]

    def put(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.rows[y][x * 4:x * 4 + 4] = bytes(rgba)

    def rect(self, x0, y0, x1, y1, rgba):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, rgba)

    def disc(self, cx, cy, r, rgba, inner=-1.0):
        for y in range(self.h):
            for x in range(self.w):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if inner < d <= r:
                    self.put(x, y, rgba)

    def line(self, x0, y0, x1, y1, width, rgba):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for y in range(int(cy - width), int(cy + width) + 1):
                for x in range(int(cx - width), int(cx + width) + 1):
                    if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= (width / 2) ** 2:
                        self.put(x, y, rgba)

    def png(self):
        return png_bytes(self.w, self.h, self.rows)


def checked_picture():
    c = Canvas(64, 64)
    c.disc(32, 32, 30, PINK)
    c.line(18, 33, 28, 44, 7, WHITE)
    c.line(28, 44, 47, 21, 7, WHITE)
    return c.png()


def unchecked_picture():
    c = Canvas(64, 64)
    c.disc(32, 32, 30, ROSE, inner=25)
    c.disc(32, 32, 25, WHITE)
    return c.png()


def pointer_picture(tapping):
    # A fingertip; while tapping, a ring around it.
    c = Canvas(96, 96)
    if tapping:
        c.disc(48, 48, 44, (255, 255, 255, 200), inner=36)
    c.disc(48, 48, 24, (255, 255, 255, 235))
    c.disc(48, 48, 24, BROWN, inner=20)
    return c.png()


def share_picture(apple):
    c = Canvas(64, 64)
    if apple:
        # A box with an arrow out of its top.
        c.rect(14, 30, 50, 34, BROWN)
        c.rect(14, 30, 18, 56, BROWN)
        c.rect(46, 30, 50, 56, BROWN)
        c.rect(14, 52, 50, 56, BROWN)
        c.line(32, 8, 32, 40, 4, BROWN)
        c.line(32, 8, 22, 18, 4, BROWN)
        c.line(32, 8, 42, 18, 4, BROWN)
    else:
        # Three linked dots.
        c.line(46, 16, 18, 32, 4, BROWN)
        c.line(18, 32, 46, 48, 4, BROWN)
        for x, y in ((46, 16), (18, 32), (46, 48)):
            c.disc(x, y, 9, BROWN)
    return c.png()


def swap_picture():
    c = Canvas(64, 64)
    c.line(12, 22, 52, 22, 5, BROWN)
    c.line(52, 22, 42, 12, 5, BROWN)
    c.line(12, 42, 52, 42, 5, BROWN)
    c.line(12, 42, 22, 52, 5, BROWN)
    return c.png()


def sound_picture(on):
    # A speaker; waves when on, a cross when off.
    c = Canvas(64, 64)
    c.rect(10, 24, 22, 40, BROWN)
    for i in range(14):
        c.rect(22 + i, 24 - i, 23 + i, 40 + i, BROWN)
    if on:
        for r in (10, 18):
            for y in range(64):
                for x in range(40, 64):
                    d = ((x + 0.5 - 36) ** 2 + (y + 0.5 - 32) ** 2) ** 0.5
                    if r - 2 < d <= r + 1 and abs(y + 0.5 - 32) < (x + 0.5 - 36) * 1.4:
                        c.put(x, y, BROWN)
    else:
        c.line(42, 22, 56, 42, 4, BROWN)
        c.line(56, 22, 42, 42, 4, BROWN)
    return c.png()


def frame_picture():
    # The selection frame around an item of the bar.
    c = Canvas(64, 64)
    c.rect(0, 0, 64, 6, WHITE)
    c.rect(0, 58, 64, 64, WHITE)
    c.rect(0, 0, 6, 64, WHITE)
    c.rect(58, 0, 64, 64, WHITE)
    return c.png()


def games_picture():
    c = Canvas(64, 64)
    for x in (12, 36):
        for y in (12, 36):
            c.rect(x, y, x + 16, y + 16, BROWN)
    return c.png()


def banner_picture():
    # The maker's banner as the template shows it until a downloaded picture replaces it.
    c = Canvas(640, 100, (96, 66, 48, 255))
    c.rect(0, 0, 640, 6, PINK)
    c.rect(0, 94, 640, 100, PINK)
    for i in range(9):
        x = 40 + i * 70
        c.rect(x, 40, x + 36, 70, PAPER)      # a cup
        c.disc(x + 40, 55, 9, PAPER, inner=5)  # its handle
        c.rect(x - 4, 70, x + 44, 74, PAPER)  # its saucer
    return c.png()


def share_image():
    # The picture that goes with the share text: a cake on the theme colour.
    c = Canvas(600, 315, PINK)
    c.rect(200, 150, 400, 250, PAPER)
    c.rect(200, 140, 400, 160, WHITE)
    for i in range(5):
        c.disc(225 + i * 38, 132, 12, (220, 40, 60, 255))
    c.rect(170, 250, 430, 262, WHITE)
    return c.png()


PICTURES = {
    "UI/Images/Menus/Checked.png": checked_picture,
    "UI/Images/Menus/UnChecked.png": unchecked_picture,
    "UI/Images/Menus/TapOn.png": lambda: pointer_picture(True),
    "UI/Images/Menus/TapOff.png": lambda: pointer_picture(False),
    "UI/Images/Menus/ShareApple.png": lambda: share_picture(True),
    "UI/Images/Menus/ShareGoogle.png": lambda: share_picture(False),
    "UI/Images/Menus/Swap.png": swap_picture,
    "UI/Images/Menus/SoundOn.png": lambda: sound_picture(True),
    "UI/Images/Menus/SoundOff.png": lambda: sound_picture(False),
    "UI/Images/Menus/MoreGames.png": games_picture,
    "UI/Images/Menus/SelectFrame.png": frame_picture,
    "UI/Images/Menus/TamselBanner.png": banner_picture,
    "Share/shareImage.png": share_image,
}

# ---------------------------------------------------------------- nodes


def rgba(c):
    return list(c)


def rect(pos=(0, 0), size=(100, 100), stretch=False):
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "position": [0, 0]}
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": list(size), "position": list(pos)}


def node(name, pos=(0, 0), size=(100, 100), components=None, children=None, active=True, tag=None,
         stretch=False, scale=None, note=None):
    n = {"name": name}
    if note:
        n["//"] = note
    if tag:
        n["tag"] = tag
    if not active:
        n["active"] = False
    n["rect"] = rect(pos, size, stretch)
    if scale:
        n["transform"] = {"scale": [scale, scale, 1]}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color, raycast=False, sprite=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    c["color"] = rgba(color)
    c["raycastTarget"] = raycast
    return c


def text(term=None, literal=None, size=28, color=BROWN, align=4, language=None):
    c = {"type": "Text"}
    if term:
        c["term"] = term
    else:
        c["text"] = literal
    if language:
        c["language"] = language
    c["fontSize"] = size
    c["color"] = rgba(color)
    c["alignment"] = align
    return c


def button(message, target=""):
    return {"type": "Button", "onClick": [{"target": target, "message": message}]}


def label(term=None, literal=None, size=28, color=BROWN, language=None, name="Text"):
    return node(name, stretch=True, components=[text(term, literal, size, color, language=language)])


def pill(name, pos, size, message, term, target=".", color=PINK, text_color=BROWN, extra=None, font=28,
         active=True):
    # A button whose picture is its own object, with its label.
    return node(name, pos, size, [image(color, raycast=True), button(message, target)] + (extra or []),
                [label(term, size=font, color=text_color)], active=active)


def picture_button(name, pos, size, message, picture_children, extra, target="", color=(255, 255, 255, 0)):
    # A button that punches its child picture(s): the tap area is the button, the picture moves.
    return node(name, pos, size, [image(color, raycast=True), button(message, target)] + extra,
                picture_children)


def close_button(pos, picture="CloseImage", message="OnCloseButton"):
    return picture_button("CloseButton", pos, (96, 96), message,
                          [node(picture, (0, 0), (76, 76), [image(BROWN_SOFT)],
                                [label(literal="×", size=50, color=WHITE)])], [], target=".")


def board_root(name, components, children, tag=None, note=None):
    return node(name, (0, 0), BOARD_SIZE, [image(DIM, raycast=True)] + components, children, tag=tag,
                scale=SCALE, note=note)


def panel(size, pos=(0, 0), color=CREAM, name="Panel"):
    return node(name, pos, size, [image(color, raycast=True)])


def title_text(term, pos, size=(480, 70), font=40):
    return node("Title", pos, size, [text(term, size=font)])


# ---------------------------------------------------------------- the title


def title_ui():
    menu_y = -300
    dyn = "TitleUIDynamicCanvas/"
    menu = dyn + "TitleMenuButtonObj/"

    def icon_button(name, x, label_term, component, picture):
        return node(name, (x, 0), (100, 100), [image(CLEAR, raycast=True), button("On" + name), component],
                    [node("Image", (0, 8), (78, 78), [image(PINK)], [picture]),
                     node("Label", (0, -52), (124, 40), [text(label_term, size=17)])])

    def icon(sprite):
        return node("Icon", (0, 0), (52, 52), [image(WHITE, sprite=sprite)])

    sound = node("MusicButton", (0, 0), (100, 100),
                 [image(CLEAR, raycast=True), button("OnMusicButton"),
                  {"type": "MusicButton", "m_OnImageObj": menu + "MusicButton/Image/OnImage",
                   "m_OffImageObj": menu + "MusicButton/Image/OffImage"}],
                 [node("Image", (0, 8), (78, 78), [image(PINK)],
                       [node("OnImage", (0, 0), (52, 52), [image(WHITE, sprite="UI/Images/Menus/SoundOn")]),
                        node("OffImage", (0, 0), (52, 52), [image(WHITE, sprite="UI/Images/Menus/SoundOff")],
                             active=False)]),
                  node("Label", (0, -52), (124, 40), [text("Sound", size=17)])])
    share = node("ShareButton", (0, 0), (100, 100),
                 [image(CLEAR, raycast=True), button("OnShareButton"),
                  {"type": "ShareButton", "m_ShareImageObj": menu + "ShareButton/Image",
                   "m_ShareButtonImage": menu + "ShareButton/Image/Icon",
                   "m_AppleShareImage": "UI/Images/Menus/ShareApple",
                   "m_GoogleShareImage": "UI/Images/Menus/ShareGoogle"}],
                 [node("Image", (0, 8), (78, 78), [image(PINK)], [icon("UI/Images/Menus/ShareGoogle")]),
                  node("Label", (0, -52), (124, 40), [text("Share", size=17)])])
    buttons = []
    for x, n in zip((-232, -116, 0, 116, 232), ("HowToPlay", "Language", "Sound", "Share", "MoreGames")):
        if n == "HowToPlay":
            b = icon_button("HowToPlayButton", x, "HowToPlay", {"type": "HowToPlayButton"},
                            node("Icon", stretch=True, components=[text(literal="?", size=50, color=WHITE)]))
        elif n == "Language":
            b = icon_button("LanguageButton", x, "Language", {"type": "LanguageButton"},
                            node("Icon", stretch=True, components=[text(literal="Aあ", size=30, color=WHITE)]))
        elif n == "Sound":
            b = sound
        elif n == "Share":
            b = share
        else:
            b = icon_button("TamselButton", x, "MoreGames", {"type": "TamselButton"},
                            icon("UI/Images/Menus/MoreGames"))
        b["rect"]["position"] = [x, 0]
        buttons.append(b)
    logo_note = "the two logos are pictures in two languages: their texts are pinned to Japanese and English"

    def logo(name, language, active, size):
        return node(name, (0, 0), (560, 250), [image((255, 248, 238, 225))],
                    [node("LogoText", (0, 30), (540, 140), [text("LogoTitle", size=size, language=language)]),
                     node("SubText", (0, -72), (540, 60), [text("LogoSubtitle", size=30, color=ROSE,
                                                                 language=language)])],
                    active=active)

    dynamic = node("TitleUIDynamicCanvas", (0, 0), (640, 1136), scale=SCALE, children=[
        node("Title", (0, 60), (560, 250), note=logo_note,
             children=[logo("LogoImageJPN", "ja", False, 62), logo("LogoImageENG", "en", True, 84)]),
        node("TitleButtonObj", (0, -200), (560, 100), [{"type": "TitleButtonObj"}], [
            pill("StartButton", (0, 0), (320, 80), "OnStartButton", "NewGame", target="", color=ROSE,
                 text_color=WHITE, extra=[{"type": "StartButton"}], font=36),
            pill("LoadButton", (0, 0), (320, 80), "OnLoadGameButton", "Continue", target="", color=LILAC,
                 text_color=WHITE, extra=[{"type": "LoadGameButton"}], font=36, active=False),
            node("MoveButtonObject", (212, 0), (72, 72),
                 [image((255, 255, 255, 220), raycast=True, sprite="UI/Images/Menus/Swap"),
                  button("OnMoveButton", dyn + "TitleButtonObj")], active=False),
        ]),
        node("TitleMenuButtonObj", (0, menu_y), (600, 140), children=buttons),
    ])
    static = node("TitleUIStaticCanvas", (0, 0), (640, 1136), scale=SCALE, children=[
        my_ads_banner((0, 420), {"m_OnTeacup": True}),
        tamsel_banner((0, -450)),
        messenger_banner("MessengerObj", (193, 330)),
        node("PrivacyPolicyButton", (-200, 540), (220, 40),
             [image(CLEAR, raycast=True), button("OnPrivacyPolicyButton"), {"type": "PrivacyPolicyButton"}],
             [label("PrivacyPolicy", size=18, color=WHITE)]),
    ])
    return node("TitleUIObj", stretch=True, tag="TitleLocalize", active=False,
                note="the title group; tools/make_menu_content.py writes it",
                components=[{"type": "TitleUIObj"}], children=[dynamic, static])


def my_ads_banner(pos, flags):
    return node("MyAdsBannerButton", pos, (600, 96),
                [image(WHITE, raycast=True), {"type": "SetThemeColor"}, button("OnMyAdsBannerButton"),
                 dict({"type": "MyAdsBannerButton"}, **flags)],
                [label("MyAdsBanner", size=30)])


def tamsel_banner(pos):
    return node("TamselBannerButton", pos, (640, 100),
                [image(WHITE, raycast=True, sprite="UI/Images/Menus/TamselBanner"), button("OnTamselBannerButton"),
                 {"type": "TamselBannerButton"}])


def messenger_banner(name, pos):
    def picture(child, language):
        return node(child, (0, 0), (260, 72), [image((80, 190, 110, 255))],
                    [label("MessengerBanner", size=20, color=WHITE, language=language)], active=False)

    return node(name, pos, (260, 72), [image(CLEAR, raycast=True), button("OnMessengerButton"),
                                       {"type": "MessengerButton"}],
                [picture("ImageJPN", "ja"), picture("ImageKR", "ko"), picture("ImageCH", "zh-CN")])


# ---------------------------------------------------------------- the clear screen


def clear_ui():
    canvas = "ClearUICanvas/"
    buttons = node("ClearButtonObj", (0, -250), (560, 100), [{"type": "ClearButtonObj"}], [
        picture_button("GoTitleButton", (-135, 0), (250, 88), "OnGoTitleButton",
                       [node("TitleImage", (0, 0), (250, 88), [image(ROSE)], [label("ToTitle", size=30, color=WHITE)])],
                       [], target=canvas + "ClearButtonObj"),
        picture_button("ReviewButton", (135, 0), (250, 88), "OnReviewButton",
                       [node("ReviewImage", (0, 0), (250, 88), [image(LILAC)], [label("Review", size=30, color=WHITE)])],
                       [], target=canvas + "ClearButtonObj"),
    ])
    message = node("ClearObj", (0, 170), (600, 300),
                   [{"type": "ClearObj", "m_TextObj": canvas + "ClearObj/ClearText",
                     "m_ARTextObj": canvas + "ClearObj/ClearTextAR"}],
                   [node("Back", (0, 0), (600, 300), [image((255, 248, 238, 225))]),
                    node("ClearText", (0, 0), (560, 280), [text("Escaped", size=44)]),
                    node("ClearTextAR", (0, 0), (560, 280), [text("Escaped", size=44, language="ar")],
                         active=False)])
    share = node("ShareButton", (0, -80), (220, 72),
                 [image(CLEAR, raycast=True), button("OnShareButton"),
                  {"type": "ShareButton", "m_ShareImageObj": canvas + "ShareButton/Image",
                   "m_ShareButtonImage": canvas + "ShareButton/Image/Icon",
                   "m_AppleShareImage": "UI/Images/Menus/ShareApple",
                   "m_GoogleShareImage": "UI/Images/Menus/ShareGoogle"}],
                 [node("Image", (0, 0), (220, 72), [image(PINK)],
                       [node("Icon", (-70, 0), (44, 44), [image(WHITE, sprite="UI/Images/Menus/ShareGoogle")]),
                        node("Text", (24, 0), (150, 60), [text("Share", size=28)])])])
    clear_canvas = node("ClearUICanvas", (0, 0), (640, 1136), scale=SCALE, children=[
        message, share, buttons,
        my_ads_banner((0, 430), {"m_OnBakery": True, "m_OnParlour": True}),
        tamsel_banner((0, -450)),
        messenger_banner("MessengerBannerButton", (0, -350)),
    ])
    return node("ClearUIObj", stretch=True, active=False, components=[{"type": "ClearUIObj"}],
                note="the clear group; tools/make_menu_content.py writes it", children=[clear_canvas])


# ---------------------------------------------------------------- the game screen's menu button


def menu_button():
    return node("MenuButton", (-440, 0), (140, 130),
                [image(CLEAR, raycast=True), button("OnMenuButton"), {"type": "MenuButton"}],
                [node("Image", stretch=True, components=[image((255, 255, 255, 170))],
                      children=[label("Menu", size=30, color=(90, 60, 40, 255))])],
                note="the game screen's menu button; tools/make_menu_content.py writes it")


# ---------------------------------------------------------------- boards


def menu_board():
    entries = [("GoTitleButton", "OnGoTitleButton", "ToTitle"), ("SoundButton", "OnSoundButton", "Sound"),
               ("HowToPlayButton", "OnHowToPlayButton", "HowToPlay"),
               ("LanguageButton", "OnLanguageButton", "Language"),
               ("SpecialThanksButton", "OnSpecialThanksButton", "SpecialThanks")]
    children = [panel((540, 820), (0, 20)), title_text("Menu", (0, 360))]
    for i, (name, message, term) in enumerate(entries):
        children.append(pill(name, (0, 250 - i * 100), (420, 80), message, term))
    children.append(pill("PrivacyPolicyButton", (0, -250), (420, 56), "OnPrivacyPolicyButton", "PrivacyPolicy",
                         color=(255, 255, 255, 255), font=22))
    children.append(node("VersionText", (0, -330), (400, 40), [text(literal="", size=20)]))
    children.append(close_button((230, 390)))
    # The debug group is laid out in UI canvas units: the embed scales it back by 640 / 1080.
    children.append({"template": "UI/Boards/DebugButtonGrp", "rect": {"position": [0, -510]},
                     "transform": {"scale": [round(1 / SCALE, 6), round(1 / SCALE, 6), 1]},
                     "children": [node("TestSkipButton", (-375, 0), (230, 130),
                                       [image((215, 235, 250, 255), raycast=True),
                                        button("OnTestSkipButton", ".")],
                                       [label("StageSkip", size=34)])]})
    return board_root("MenuBoard", [{"type": "MenuBoard", "m_CloseImageObj": "CloseButton/CloseImage",
                                     "m_VersionText": "VersionText", "m_GrpDebugButtonObj": "GrpDebugButtonObj"}],
                      children)


def new_game_board():
    children = [panel((520, 420)),
                node("Message", (0, 90), (460, 160), [text("NewGameKakunin", size=36)]),
                node("Note", (0, 0), (460, 60), [text("NewGameKakuninNote", size=22, color=ROSE)]),
                pill("CheckButton", (-110, -120), (190, 80), "OnCheckButton", "OK", color=ROSE, text_color=WHITE),
                pill("CloseButton", (110, -120), (190, 80), "OnCloseButton", "Cancel", color=(230, 225, 220, 255))]
    return board_root("NewGameKakuninBoard", [{"type": "NewGameKakuninBoard", "m_CheckButtonObj": "CheckButton",
                                               "m_CloseButtonObj": "CloseButton"}], children,
                      tag="NewGameKakuninBoard")


def sound_board():
    def slider(name, y, term, message):
        return [node(name + "Label", (-170, y), (160, 50), [text(term, size=26, align=3)]),
                node(name, (70, y), (300, 34),
                     [image(ROSE, raycast=True),
                      {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1,
                       "onValueChanged": [{"target": ".", "message": message}]}])]

    toggle = node("MusicButton", (70, 90), (110, 80),
                  [image(PINK, raycast=True), button("OnMusicButton"),
                   {"type": "MusicButton", "m_OnImageObj": "MusicButton/OnImage", "m_OffImageObj": "MusicButton/OffImage"}],
                  [node("OnImage", (0, 0), (56, 56), [image(WHITE, sprite="UI/Images/Menus/SoundOn")]),
                   node("OffImage", (0, 0), (56, 56), [image(WHITE, sprite="UI/Images/Menus/SoundOff")], active=False)])
    children = [panel((540, 520)), title_text("Sound", (0, 200)),
                node("SoundLabel", (-170, 90), (160, 50), [text("Sound", size=26, align=3)]), toggle]
    children += slider("MusicVolumeSlider", -20, "Music", "OnValueChangeMusicSlider")
    children += slider("EffectVolumeSlider", -120, "Effects", "OnValueChangeSoundSlider")
    children.append(close_button((230, 220)))
    return board_root("SoundBoard", [{"type": "SoundBoard", "m_MusicVolumeSlider": "MusicVolumeSlider",
                                      "m_EffectVolumeSlider": "EffectVolumeSlider",
                                      "m_CloseImageObj": "CloseButton/CloseImage"}], children)


LANGUAGES = [  # handler suffix, picture setting, name in its own language
    ("English", "m_EnglishButtonImage", "English"),
    ("Japanese", "m_JapaneseButtonImage", "日本語"),
    ("CS", "m_CSButtonImage", "简体中文"),
    ("CT", "m_CTButtonImage", "繁體中文"),
    ("Korean", "m_KoreanButtonImage", "한국어"),
    ("Spanish", "m_SpanishButtonImage", "Español"),
    ("German", "m_GermanButtonImage", "Deutsch"),
    ("French", "m_FrenchButtonImage", "Français"),
    ("Russian", "m_RussianButtonImage", "Русский"),
    ("Italian", "m_ItalianButtonImage", "Italiano"),
    ("Portuguese", "m_PortugueseButtonImage", "Português"),
    ("Arabic", "m_ArabicButtonImage", "العربية"),
]


def language_board():
    children = [panel((580, 760)), title_text("Language", (0, 320))]
    settings = {"type": "LanguageBoard", "m_CheckedSprite": "UI/Images/Menus/Checked",
                "m_UnCheckedSprite": "UI/Images/Menus/UnChecked", "m_CloseImageObj": "CloseButton/CloseImage"}
    for i, (handler, setting, name) in enumerate(LANGUAGES):
        x = -135 if i % 2 == 0 else 135
        y = 215 - (i // 2) * 96
        button_name = handler + "Button"
        children.append(node(button_name, (x, y), (250, 80),
                             [image(WHITE, raycast=True), button("On" + handler + "Button", ".")],
                             [node("Check", (-92, 0), (44, 44), [image(WHITE, sprite="UI/Images/Menus/UnChecked")]),
                              node("Text", (26, 0), (180, 70), [text(literal=name, size=26)])]))
        settings[setting] = button_name + "/Check"
    children.append(close_button((250, 340)))
    return board_root("LanguageBoard", [settings], children)


def special_thanks_board():
    children = [panel((540, 700)), title_text("SpecialThanks", (0, 290)),
                node("Thanks", (0, 0), (480, 460), [text("SpecialThanksText", size=26)]),
                close_button((230, 310))]
    return board_root("SpecialThanksBoard", [{"type": "SpecialThanksBoard"}], children)


def how_to_play_board():
    page = "Page{}/"

    def cells(n):
        out = [node("ItemBar", (0, -275), (300, 80), [image((230, 220, 205, 255))])]
        for i, x in enumerate((-90, -26, 38, 102)[:n]):
            out.append(node("Item{}".format(i + 1), (x, -275), (56, 56),
                            [image([(220, 80, 80, 255), (80, 170, 90, 255), (80, 120, 220, 255),
                                    (230, 200, 60, 255)][i])]))
        return out

    def frame(name, x, active=False):
        return node(name, (x, -275), (68, 68), [image((255, 60, 80, 255), sprite="UI/Images/Menus/SelectFrame")],
                    active=active)

    def screen():
        return node("Screen", (0, -60), (340, 480), [image((200, 220, 235, 255))])

    def caption(i):
        return node("Caption", (0, 250), (500, 150), [text("HowToPlayPage{}".format(i), size=26)])

    def mark(i):
        return node("PageMark", (0, -370), (160, 40), [text(literal="{} / 5".format(i), size=24)])

    def pointer():
        return node("TapImage", (0, -70), (72, 72), [image(WHITE, sprite="UI/Images/Menus/TapOff")])

    p = "Page{}"
    pages = []
    # Page 1: tap to look around.
    pages.append(node(p.format(1), stretch=True,
                      components=[{"type": "HowToPlayPage1", "m_PageMarkObj": page.format(1) + "PageMark",
                                   "m_TapImage": page.format(1) + "TapImage",
                                   "m_TapSprite": "UI/Images/Menus/TapOn", "m_TapOffSprite": "UI/Images/Menus/TapOff"}],
                      children=[caption(1), screen(),
                                node("Arrow", (-140, -60), (40, 90), [image((255, 255, 255, 200))]),
                                node("ArrowR", (140, -60), (40, 90), [image((255, 255, 255, 200))]),
                                node("TapImage", (0, -40), (72, 72), [image(WHITE, sprite="UI/Images/Menus/TapOff")]),
                                mark(1)]))
    # Page 2: select an item, then use it on the door.
    base = page.format(2)
    pages.append(node(p.format(2), stretch=True, active=False,
                      components=[{"type": "HowToPlayPage2", "m_PageMarkObj": base + "PageMark",
                                   "m_TapImageObj": base + "TapImage", "m_SelectImageObj": base + "Select",
                                   "m_DoorObj": base + "Door", "m_OpenDoorObj": base + "OpenDoor"}],
                      children=[caption(2), screen(),
                                node("Door", (0, -40), (120, 190), [image((150, 100, 60, 255))]),
                                node("OpenDoor", (0, -40), (120, 190), [image((40, 30, 25, 255))], active=False)]
                      + cells(3) + [frame("Select", -26), pointer(), mark(2)]))
    # Page 3: tap the selected item again for its close-up.
    base = page.format(3)
    pages.append(node(p.format(3), stretch=True, active=False,
                      components=[{"type": "HowToPlayPage3", "m_PageMarkObj": base + "PageMark",
                                   "m_TapImageObj": base + "TapImage", "m_SelectImageObj": base + "Select",
                                   "m_ScaleUpObj": base + "ScaleUp"}],
                      children=[caption(3), screen()] + cells(3)
                      + [frame("Select", -26),
                         node("ScaleUp", (0, -20), (260, 220), [image((255, 255, 255, 240))],
                              [node("Item", (0, 0), (120, 120), [image((80, 170, 90, 255))])], active=False),
                         pointer(), mark(3)]))
    # Page 4: combine two items in a close-up.
    base = page.format(4)
    pages.append(node(p.format(4), stretch=True, active=False,
                      components=[{"type": "HowToPlayPage4", "m_PageMarkObj": base + "PageMark",
                                   "m_TapImageObj": base + "TapImage", "m_SelectImage1Obj": base + "Select1",
                                   "m_SelectImage2Obj": base + "Select2", "m_ScaleUpObj": base + "ScaleUp",
                                   "m_ScaleUpItemImageObj": base + "ScaleUp/Item",
                                   "m_ScaleUpJoinItemImageObj": base + "ScaleUp/JoinItem"}],
                      children=[caption(4), screen()] + cells(3)
                      + [frame("Select1", -90), frame("Select2", -26),
                         node("ScaleUp", (0, -60), (260, 220), [image((255, 255, 255, 240))],
                              [node("Item", (0, 0), (120, 120), [image((220, 80, 80, 255))]),
                               node("JoinItem", (0, 0), (150, 120), [image((150, 125, 85, 255))], active=False)],
                              active=False),
                         node("TapImage", (0, -90), (72, 72), [image(WHITE, sprite="UI/Images/Menus/TapOff")]),
                         mark(4)]))
    # Page 5: hints and the photo notebook.
    pages.append(node(p.format(5), stretch=True, active=False,
                      components=[{"type": "HowToPlayPage5", "m_PageMarkObj": page.format(5) + "PageMark"}],
                      children=[caption(5), screen(),
                                node("HintBadge", (110, 120), (100, 70), [image(WHITE)], [label("Hint", size=22)]),
                                node("MenuBadge", (-110, 120), (100, 70), [image(WHITE)], [label("Menu", size=22)]),
                                mark(5)]))

    def arrow(name, x, message, glyph):
        return picture_button(name, (x, -400), (96, 96), message,
                              [node(name + "Image", (0, 0), (80, 80), [image(PINK)],
                                    [label(literal=glyph, size=44, color=WHITE)])], [], target=".")

    children = [panel((580, 900))] + pages + [
        arrow("LeftButton", -230, "OnLeftButton", "<"), arrow("RightButton", 230, "OnRightButton", ">"),
        close_button((250, 420))]
    settings = {"type": "HowToPlayBoard", "m_LeftButtonObj": "LeftButton", "m_RightButtonObj": "RightButton",
                "m_LeftButtonImageObj": "LeftButton/LeftButtonImage",
                "m_RightButtonImageObj": "RightButton/RightButtonImage", "m_CloseImageObj": "CloseButton/CloseImage"}
    for i in range(1, 6):
        settings["m_Page{}Obj".format(i)] = "Page{}".format(i)
    return board_root("HowToPlayBoard", [settings], children)


def zoom_memo_board():
    children = [panel((480, 620), color=PAPER, name="Paper"), close_button((210, 280), picture="Image")]
    return board_root("ZoomMemoBoard", [{"type": "ZoomMemoBoard"}], children,
                      note="a memo's close-up; the content that brings one up adds what the memo shows")


def zoom_book_board():
    children = [panel((560, 620), color=(120, 80, 60, 255), name="Cover"),
                panel((260, 580), (-132, 0), PAPER, "LeftPage"), panel((260, 580), (132, 0), PAPER, "RightPage"),
                close_button((250, 280))]
    return board_root("ZoomBookBoard", [{"type": "ZoomBookBoard", "m_CloseImageObj": "CloseButton/CloseImage"}],
                      children, note="a book page's close-up; the content that brings one up adds the page")


def outbound_links():
    games = ["https://store.tamsel.example/games/" + g.lower() for g in (
        "Crumbwick", "Teacup", "Bakery", "Parlour", "Patisserie", "Greenhouse", "Library", "Lighthouse",
        "Toyshop", "Aquarium", "Observatory", "Clocktower", "Candyshop", "Orchard", "Bookshop", "Snowlodge",
        "Ropeway", "Bathhouse")]
    return {"name": "OutboundLinks", "tag": "OutboundLinks",
            "//": "every address the player services open or download (tools/make_menu_content.py writes it)",
            "components": [{"type": "OutboundLinks", "m_MyGameStorePages": games,
                            "m_DeveloperPage": "https://store.tamsel.example/developer/tamsel-works",
                            "m_BannerPicture": "https://www.tamsel.example/escape/tamsel_banner.png",
                            "m_MessengerAccount": "https://messenger.tamsel.example/tamselworks",
                            "m_PrivacyPage": "https://www.tamsel.example/privacy/",
                            "m_ReviewPage": "https://store.tamsel.example/games/crumbwick/review",
                            "m_IosStoreLink": "https://ios.tamsel.example/app/crumbwick",
                            "m_AndroidStoreLink": "https://android.tamsel.example/app/crumbwick",
                            "m_BannerConnectTimeout": 5, "m_BannerTotalTimeout": 10,
                            "m_BannerMaxBytes": 1048576}]}


TEMPLATES = {
    "UI/TitleUIObj.json": title_ui,
    "UI/ClearUIObj.json": clear_ui,
    "UI/MenuButton.json": menu_button,
    "UI/OutboundLinks.json": outbound_links,
    "UI/Boards/MenuBoard.json": menu_board,
    "UI/Boards/NewGameKakuninBoard.json": new_game_board,
    "UI/Boards/SoundBoard.json": sound_board,
    "UI/Boards/LanguageBoard.json": language_board,
    "UI/Boards/SpecialThanksBoard.json": special_thanks_board,
    "UI/Boards/HowToPlayBoard.json": how_to_play_board,
    "UI/Boards/ZoomMemoBoard.json": zoom_memo_board,
    "UI/Boards/ZoomBookBoard.json": zoom_book_board,
}

# ---------------------------------------------------------------- writing


def dump(value, indent=0, width=110):
    """JSON with short objects and arrays on one line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for k, v in value.items():
            key = pad + json.dumps(k, ensure_ascii=False) + ": "
            inline = json.dumps(v, ensure_ascii=False)
            items.append(key + (inline if len(key) + len(inline) <= width else dump(v, indent + 2, width)))
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dump(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for rel, make in PICTURES.items():
        path = os.path.join(content, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(make())
    for rel, make in TEMPLATES.items():
        path = os.path.join(content, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(dump(make()) + "\n")


if __name__ == "__main__":
    main()
