#!/usr/bin/env python3
"""Writes the fight screens under assets/Screens/: the mode screen, the fight screen with its joystick
and boosters, the weapon shop, the fight win screen and the two lose screens. Reference canvas 1080 x 1920;
every button stays above y = 220 so the closed bottom banner never covers one."""
from tools.content import ui
from tools.content.jsonfiles import write
from tools.content.ui import fill as full, image, rect
from tools.fightgen import make_fights as fights  # the weapons and their powers


def text(value, size, color='#ffffff', outline='#22324a', width=5, align='MiddleCenter'):
    return ui.text(value, size, color, width if outline else 0, outline or ui.INK, alignment=align)


def node(name, comps, children=(), oid=None, active=None, scale=None):
    n = ui.node(name, list(comps), list(children), oid, active)
    if scale is not None:
        n['transform'] = {'scale': scale}
    return n


def display(delay):
    return {'type': 'TweenAnimation', 'id': 'Display', 'kind': 'Scale', 'useFrom': True, 'from': [0, 0, 1],
            'to': [1, 1, 1], 'duration': 0.35, 'delay': delay, 'ease': 'OutBack', 'autoplay': False}


def round_button(name, oid, anchor, pos, size, handler, face, shadow, icon=None, label=None, pop=None,
                 icon_size=0.55, extra_children=(), back=False):
    comps = [rect(anchor, anchor, pos, [size, size]),
             {'type': 'Button', 'onClick': [handler], 'targetGraphic': '#%sFace:UiImage' % oid}]
    if pop is not None:
        comps.append(display(pop))
    face_children = []
    if icon:
        face_children.append(node('Icon', [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [size * icon_size] * 2),
                                           image('#ffffff', icon)]))
        if back:
            face_children[-1]['transform'] = {'rotation': 180}
    if label:
        face_children.append(node('Label', [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [size, size]),
                                            text(label, int(size * 0.3))]))
    face_children.extend(extra_children)
    return node(name, comps, [
        node('Shadow', [rect([0, 0], [1, 1], [0, -10], [0, 0]), image(shadow, 'Sprites/UI/Disc')]),
        node('Face', [full(), image(face, 'Sprites/UI/RoundFace')], face_children, oid=oid + 'Face'),
    ], oid=oid, scale=[0, 0, 1] if pop is not None else None)


def pill_button(name, oid, anchor, pos, size, handler, face, shadow, label, pop=None, badge=None):
    comps = [rect(anchor, anchor, pos, size),
             {'type': 'Button', 'onClick': [handler], 'targetGraphic': '#%sFace:UiImage' % oid}]
    if pop is not None:
        comps.append(display(pop))
    children = [node('Label', [rect([0, 0], [1, 1], [40 if badge else 0, 4], [0, 0]), text(label, 54, outline='#22324a',
                                                                                       width=4)])]
    if badge:
        children.append(node('Badge', [rect([0, 0.5], [0, 0.5], [70, 2], [74, 74]), image('#ffffff', badge)]))
    return node(name, comps, [
        node('Shadow', [rect([0, 0], [1, 1], [0, -12], [0, 0]), image(shadow, 'Sprites/UI/ButtonShadow')]),
        node('Face', [full(), image(face, 'Sprites/UI/ButtonFace')], children, oid=oid + 'Face'),
    ], oid=oid, scale=[0, 0, 1] if pop is not None else None)


def back_button(handler, oid='back'):
    return round_button('BtnBack', oid, [0, 1], [95, -115], 130, handler, '#9b6bff', '#6a43c4',
                        'Sprites/UI/Play', icon_size=0.4, back=True)


def header(title):
    return node('Header', [rect([0, 1], [1, 1], [0, 0], [0, 230], [0.5, 1]), image('#1d2b42')], [
        # Between the back button and the coin counter (440 wide for seven digits, 36 from the right edge).
        node('Title', [rect([0.5, 0.5], [0.5, 0.5], [-157, -10], [426, 120]), text(title, 52, width=6)])])


def sky():
    return node('Backdrop', [full(), image('#a9dcf7', raycast=True)], [
        node('Sun', [rect([1, 1], [1, 1], [-190, -330], [300, 300]), image('#fff2b8', 'Sprites/UI/Disc')]),
        node('CloudA', [rect([0, 1], [0, 1], [190, -560], [330, 215]), image('#ffffffd8', 'Sprites/UI/Cloud')]),
        node('HillBack', [rect([0, 0], [0, 0], [-260, 40], [1500, 900]), image('#9bdcae', 'Sprites/UI/Disc')]),
        node('HillFront', [rect([0.5, 0], [0.5, 0], [0, -250], [1900, 760]), image('#6fc289', 'Sprites/UI/Disc')]),
    ])


def card(pos, size, children, color='#ffffff'):
    return node('Card', [rect([0.5, 0.5], [0.5, 0.5], pos, size), image(color, 'Sprites/UI/Panel')], children)


def mode_screen():
    def mode_card(name, oid, y, title, sub, color, shadow, handler, icon):
        return node(name, [rect([0.5, 0.5], [0.5, 0.5], [0, y], [860, 400]),
                           {'type': 'Button', 'onClick': [handler], 'targetGraphic': '#%sFace:UiImage' % oid}], [
            node('Shadow', [rect([0, 0], [1, 1], [0, -16], [0, 0]), image(shadow, 'Sprites/UI/Panel')]),
            node('Face', [full(), image(color, 'Sprites/UI/Panel')], [
                node('Icon', [rect([0, 0.5], [0, 0.5], [150, 0], [200, 200]), image('#ffffff', icon)]),
                node('Title', [rect([0, 0.5], [1, 0.5], [130, 50], [-300, 120]), text(title, 60, width=6)]),
                node('Sub', [rect([0, 0.5], [1, 0.5], [120, -60], [-280, 80]), text(sub, 32, outline=None)]),
            ], oid=oid + 'Face')], oid=oid)

    write('Screens/GameModePopup.json', node('GameModePopup', [
        full(), {'type': 'CanvasGroup', 'alpha': 0},
        {'type': 'GameModePopup', 'BestKill': '#bestKill:Text', 'container': '#root:CanvasGroup'}], [
        sky(), header('FIGHT MODES'), back_button('GameModePopup.OnClickBack'),
        node('Record', [rect([0.5, 1], [0.5, 1], [0, -330], [760, 120]), image('#1d2b42c0', 'Sprites/UI/PillPlain')], [
            node('BestKill', [rect([0, 0], [1, 1], [0, 0], [0, 0]), text('BESTKILL: 0', 60, '#ffd60a')],
                 oid='bestKill')]),
        mode_card('BtnLevels', 'btnLevels', 230, 'BONUS LEVELS', 'Beat the bots, meet the bosses', '#4aa8ff',
                  '#2c73c0', 'GameModePopup.OnClickGameSpecialLv', 'Sprites/UI/Sword'),
        mode_card('BtnEndless', 'btnEndless', -260, 'ENDLESS', 'How many can you knock out?', '#ff7a45',
                  '#c4532a', 'GameModePopup.OnClickEndless', 'Sprites/UI/StarGold'),
    ], oid='root'))


def booster(name, oid, y, handler, color, shadow, icon):
    badge = node('Badge', [rect([1, 0], [1, 0], [-18, 18], [70, 70]), image('#ffffff', 'Sprites/UI/Play')],
                 oid=oid + 'Badge')
    return round_button(name, oid, [1, 0], [-120, y], 160, handler, color, shadow, icon, icon_size=0.5,
                        extra_children=[node('BadgeBack', [rect([1, 0], [1, 0], [-18, 18], [84, 84]),
                                                           image('#1d2b42', 'Sprites/UI/Disc')]), badge])


def fight_screen():
    write('Screens/GameSpecial.json', node('GameSpecial', [
        full(),
        {'type': 'GameSpecial', 'LevelName': '#levelName:Text', 'BestKill': '#bestKill:Text',
         'LevelBoss': '#levelBoss:Text', 'joystick': '#joystick:Joystick', 'CounterText': '#counter:Text',
         'BoosterHealthReward': '#heal' + 'Badge:UiImage', 'BoosterWeaponReward': '#weaponBadge:UiImage',
         'BoosterdamgeReward': '#damageBadge:UiImage', 'ImgaeCoin': 'Sprites/UI/Coin',
         'ImageReward': 'Sprites/UI/Play'}], [
        node('LevelName', [rect([0.5, 1], [0.5, 1], [0, -200], [700, 110]), text('', 76, width=6)], oid='levelName'),
        node('LevelBoss', [rect([0.5, 1], [0.5, 1], [0, -200], [700, 110]), text('', 76, '#ff4d4d', width=6)],
             oid='levelBoss'),
        node('BestKill', [rect([0.5, 1], [0.5, 1], [0, -300], [700, 80]), text('', 52, '#ffd60a')], oid='bestKill'),
        back_button('GameSpecial.OnBackBt', 'fightBack'),
        round_button('BtnWeaponShop', 'weaponShop', [1, 1], [-110, -250], 150, 'GameSpecial.OnClickShopWeapon',
                     '#ffb02e', '#c47d12', 'Sprites/UI/Sword', icon_size=0.6),
        node('Counter', [rect([0.5, 0.5], [0.5, 0.5], [0, 250], [900, 360]), text('3', 300, '#ffffff', width=12)],
             oid='counter', active=False),
        node('Joystick', [rect([0, 0], [0, 0], [270, 470], [360, 360]), image('#1d2b4260', 'Sprites/UI/Disc', True),
                          {'type': 'Joystick', 'knob': '#knob:RectTransform', 'handleRange': 1}], [
            node('Ring', [rect([0, 0], [1, 1], [0, 0], [0, 0]), image('#ffffff30', 'Sprites/UI/RoundFace')]),
            node('Knob', [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [160, 160]), image('#ffffffd0', 'Sprites/UI/RoundFace')],
                 oid='knob'),
        ], oid='joystick'),
        booster('BtnHeal', 'heal', 860, 'GameSpecial.OnClickBuyHealth', '#46c36f', '#2e8a4c', 'Sprites/UI/Plus'),
        booster('BtnWeapon', 'weapon', 660, 'GameSpecial.OnClickIncreaseDamageReward', '#4aa8ff', '#2c73c0',
                'Sprites/UI/Sword'),
        booster('BtnDamage', 'damage', 460, 'GameSpecial.OnClickIncreaseDamageCoins', '#ff5a5a', '#c03434',
                'Sprites/UI/Star'),
    ]))


def weapon_shop():
    entries, refs = [], []
    # Each card shows the weapon as the fight draws it, its name and its power (make_fights.WEAPONS).
    titles = {'Normal': 'FISTS', 'Weapon1': 'SWORD', 'Weapon2': 'AXE', 'Weapon3': 'HAMMER', 'Weapon4': 'SPEAR',
              'Weapon5': 'SPIKED CLUB'}
    for i, (name, power, _reach) in enumerate(fights.WEAPONS):
        oid = 'weapon%d' % i
        x = -270 + (i % 3) * 270
        y = 230 - (i // 3) * 330
        unlock = 'Gacha' if i == 5 else 'Video'
        entries.append(node(name, [
            rect([0.5, 0.5], [0.5, 0.5], [x, y], [240, 290]),
            image('#ffffff', 'Sprites/Fight/SlotLocked', True),
            {'type': 'Button', 'onClick': ['#%s:ShopWeaponItem.OnItemClick' % oid], 'targetGraphic': '#%s:UiImage' % oid},
            {'type': 'ShopWeaponItem', 'Data': {'Type': name, 'UnlockType': unlock,
                                                 'WeaponTemplatePath': 'Shop/Weapon/' + name,
                                                 'IconUnlockPath': 'Shop/WeaponReward/' + name},
             '_image': '#%s:UiImage' % oid, '_spriteLock': 'Sprites/Fight/SlotLocked',
             '_spriteUse': 'Sprites/Fight/SlotEquipped', '_spriteActive': 'Sprites/Fight/SlotOwned', '_adsIcon': '#%sAds' % oid, '_tickIcon': '#%sTick' % oid,
             '_gachaIcon': '#%sGacha' % oid}], [
            node('Picture', [rect([0.5, 0.5], [0.5, 0.5], [0, 38], [170, 170]),
                             image('#ffffff', 'Shop/WeaponReward/' + name)]),
            node('Name', [rect([0.5, 0], [0.5, 0], [0, 70], [230, 44]), text(titles[name], 28, '#1d2b42', None)]),
            node('Power', [rect([0.5, 0], [0.5, 0], [0, 32], [230, 40]), text('POWER %d' % power, 26, '#c0392b', None)]),
            node('Ads', [rect([1, 1], [1, 1], [-36, -36], [60, 60]), image('#ff7a45', 'Sprites/UI/Play')], oid=oid + 'Ads',
                 active=False),
            node('Gacha', [rect([1, 1], [1, 1], [-36, -36], [60, 60]), image('#9b6bff', 'Sprites/UI/StarGold')],
                 oid=oid + 'Gacha', active=False),
            node('Tick', [rect([1, 1], [1, 1], [-36, -36], [64, 64]), image('#46c36f', 'Sprites/UI/Check')],
                 oid=oid + 'Tick', active=False),
        ], oid=oid))
        refs.append('#%s:ShopWeaponItem' % oid)
    write('Screens/ShopGameSpecial.json', node('ShopGameSpecial', [
        full(), {'type': 'CanvasGroup', 'alpha': 0},
        {'type': 'ShopGameSpecial', 'container': '#root:CanvasGroup', 'shopWeaponItem': refs}], [
        node('Dim', [full(), image('#0d1420c8', raycast=True)]),
        card([0, 40], [920, 1100], [
            node('Title', [rect([0.5, 1], [0.5, 1], [0, -90], [800, 110]), text('WEAPONS', 76, '#1d2b42', None)]),
        ] + entries),
        round_button('BtnClose', 'shopClose', [0.5, 0.5], [400, 560], 120, 'ShopGameSpecial.OnClose', '#ff5a5a',
                     '#c03434', 'Sprites/UI/Cross', icon_size=0.45),
    ], oid='root'))


def faces(prefix, y):
    out = []
    for i in range(4):
        out.append(node('Face%d' % (i + 1), [rect([0.5, 0.5], [0.5, 0.5], [-330 + i * 165, y], [110, 110]),
                                             image('#ffffff', 'Sprites/Fight/FaceSad')], oid='%s%d' % (prefix, i)))
    out.append(node('FaceBoss', [rect([0.5, 0.5], [0.5, 0.5], [340, y], [150, 150]),
                                 image('#ffffff', 'Sprites/Fight/FaceBossSad')], oid=prefix + 'Boss'))
    return out


def win_screen():
    write('Screens/WinSpecial.json', node('WinSpecial', [
        full(), {'type': 'CanvasGroup', 'alpha': 0},
        {'type': 'WinSpecial', 'container': '#root:CanvasGroup', 'tittleText': '#title:Text',
         'buttonNext': '#next:Button', 'listButton': ['#rewardNext', '#next'],
         'faceImages': ['#face0:UiImage', '#face1:UiImage', '#face2:UiImage', '#face3:UiImage'],
         'faceImagesBoss': '#faceBoss:UiImage', 'smilingFace': 'Sprites/Fight/FaceHappy',
         'smilingFaceBoss': 'Sprites/Fight/FaceBossHappy', 'noSmilingFaceBoss': 'Sprites/Fight/FaceBossSad',
         'slider': '#progress:Slider'}], [
        node('TopBand', [rect([0, 1], [1, 1], [0, 0], [0, 560], [0.5, 1]), image('#1d2b42e0', raycast=True)], [
            node('Title', [rect([0.5, 1], [0.5, 1], [0, -200], [1000, 140]), text('PERFECT!', 80, '#ffd60a', width=7)],
                 oid='title'),
            node('Progress', [rect([0.5, 1], [0.5, 1], [0, -400], [760, 40]),
                              {'type': 'Slider', 'minValue': 0, 'maxValue': 5, 'wholeNumbers': True, 'value': 0,
                               'fillRect': '#progressFill:RectTransform', 'interactable': False}], [
                node('Back', [full(), image('#0d1420', 'Sprites/UI/PillPlain')]),
                node('FillArea', [full()], [
                    node('Fill', [rect([0, 0], [0, 1], [0, 0], [0, 0]), image('#46c36f', 'Sprites/UI/PillPlain')],
                         oid='progressFill')]),
            ], oid='progress'),
        ] + [dict(f, components=[dict(f['components'][0], anchorMin=[0.5, 1], anchorMax=[0.5, 1]),
                                 f['components'][1]]) for f in faces('face', -400)]),
        node('BottomBand', [rect([0, 0], [1, 0], [0, 0], [0, 640], [0.5, 0]), image('#1d2b42e0', raycast=True)]),
        pill_button('BtnRewardNext', 'rewardNext', [0.5, 0], [0, 470], [520, 120], 'WinSpecial.OnClickRewardNextLevel',
                    '#ff7a45', '#c4532a', '250', pop=0.1, badge='Sprites/UI/Play'),
        pill_button('BtnNext', 'next', [0.5, 0], [0, 300], [400, 110], 'WinSpecial.OnClickNextLevel', '#4aa8ff',
                    '#2c73c0', '50', pop=0.2, badge='Sprites/UI/Coin'),
    ], oid='root'))


def lose_screen():
    write('Screens/LoseSpecialPopup.json', node('LoseSpecialPopup', [
        full(), {'type': 'CanvasGroup', 'alpha': 0},
        {'type': 'LoseSpecialPopup', 'container': '#root:CanvasGroup', 'buttonNext': '#skip:Button',
         'listButton': ['#replay', '#skip']}], [
        node('Dim', [full(), image('#0d1420d0', raycast=True)]),
        node('Title', [rect([0.5, 0.5], [0.5, 0.5], [0, 420], [1000, 160]), text('YOU LOST!', 120, '#ff4d4d', width=8)]),
        node('Skull', [rect([0.5, 0.5], [0.5, 0.5], [0, 120], [260, 300]), image('#ffffff', 'Sprites/Ragdoll/Skull')], [
            node('EyeL', [rect([0.5, 0.5], [0.5, 0.5], [-50, 20], [60, 70]), image('#ffffff', 'Sprites/Ragdoll/SkullEye')]),
            node('EyeR', [rect([0.5, 0.5], [0.5, 0.5], [50, 20], [60, 70]), image('#ffffff', 'Sprites/Ragdoll/SkullEye')])]),
        pill_button('BtnReplay', 'replay', [0.5, 0], [0, 620], [460, 120], 'LoseSpecialPopup.OnClickReplayLevel',
                    '#4aa8ff', '#2c73c0', 'REPLAY', pop=0.1),
        pill_button('BtnSkip', 'skip', [0.5, 0], [0, 440], [460, 120], 'LoseSpecialPopup.NextLevel', '#ff7a45',
                    '#c4532a', 'SKIP', pop=0.2, badge='Sprites/UI/Play'),
    ], oid='root'))
    write('Screens/LoseSpecialEndlessPopup.json', node('LoseSpecialEndlessPopup', [
        full(), {'type': 'CanvasGroup', 'alpha': 0},
        {'type': 'LoseSpecialEndlessPopup', 'container': '#root:CanvasGroup', 'BestKill': '#best:Text',
         'KillCurrentTx': '#kills:Text', 'listButton': ['#replay', '#home']}], [
        node('Dim', [full(), image('#0d1420d0', raycast=True)]),
        node('Title', [rect([0.5, 0.5], [0.5, 0.5], [0, 520], [1000, 160]), text('KNOCKED OUT!', 104, '#ff4d4d', width=8)]),
        node('Kills', [rect([0.5, 0.5], [0.5, 0.5], [0, 260], [900, 200]), text('0 KILL', 150, '#ffffff', width=10)],
             oid='kills'),
        node('Best', [rect([0.5, 0.5], [0.5, 0.5], [0, 90], [900, 100]), text('BESTKILL: 0', 64, '#ffd60a')], oid='best'),
        pill_button('BtnReplay', 'replay', [0.5, 0], [0, 620], [460, 120], 'LoseSpecialEndlessPopup.OnClickReplayLevel',
                    '#4aa8ff', '#2c73c0', 'AGAIN', pop=0.1),
        pill_button('BtnHome', 'home', [0.5, 0], [0, 440], [460, 120], 'LoseSpecialEndlessPopup.OnClickHome',
                    '#9b6bff', '#6a43c4', 'MODES', pop=0.2),
    ], oid='root'))


def slot_sprites():
    for name, fill, outline in (('SlotLocked', '#c9d1dc', '#22324a'), ('SlotOwned', '#ffffff', '#22324a'),
                                ('SlotEquipped', '#d6f5df', '#2e9e57')):
        write('Sprites/Fight/%s.json' % name,
              {'shape': 'RoundedBox', 'radius': 40, 'fill': fill, 'outline': outline, 'outlineWidth': 10})


def coming_soon():
    write('Screens/ComingSoon.json', node('ComingSoon', [
        full(), {'type': 'CanvasGroup', 'alpha': 0},
        {'type': 'ComingSoon', 'container': '#root:CanvasGroup'}], [
        node('Dim', [full(), image('#0d1420d0', raycast=True)]),
        card([0, 100], [860, 520], [
            node('Title', [rect([0.5, 0.5], [0.5, 0.5], [0, 90], [800, 120]), text('COMING SOON', 76, '#1d2b42', None)]),
            node('Body', [rect([0.5, 0.5], [0.5, 0.5], [0, -40], [800, 80]),
                          text('More fights are on their way!', 40, '#54627a', None)]),
        ]),
        pill_button('BtnBack', 'soonBack', [0.5, 0], [0, 520], [400, 110], 'ComingSoon.OnClickBack', '#9b6bff',
                    '#6a43c4', 'BACK'),
    ], oid='root'))


def face_sprites():
    write('Sprites/Fight/FaceSad.json', {'shape': 'Circle', 'fill': '#9aa5b1', 'outline': '#22324a', 'outlineWidth': 8})
    write('Sprites/Fight/FaceHappy.json', {'shape': 'Circle', 'fill': '#ffd60a', 'outline': '#22324a', 'outlineWidth': 8})
    write('Sprites/Fight/FaceBossSad.json', {'shape': 'Circle', 'fill': '#6b4f7a', 'outline': '#22324a', 'outlineWidth': 10})
    write('Sprites/Fight/FaceBossHappy.json', {'shape': 'Circle', 'fill': '#ff4d4d', 'outline': '#22324a', 'outlineWidth': 10})


if __name__ == '__main__':
    face_sprites()
    slot_sprites()
    mode_screen()
    fight_screen()
    weapon_shop()
    win_screen()
    lose_screen()
    coming_soon()
