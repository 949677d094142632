"""The daily reward calendar's screen (Screens/DailyReward): seven day cells, coins rising over the week,
days 3, 5 and 7 also giving a random locked item."""
from tools.content.ui import close_button, coin, image, label as text, node, offer_button, rt

DAYS = [(1, 50, False), (2, 80, False), (3, 120, True), (4, 150, False), (5, 200, True), (6, 250, False),
        (7, 500, True)]
LOOKS = {"claimedSprite": "Sprites/UI/DayClaimed", "unclaimedAvailableSprite": "Sprites/UI/DayAvailable",
         "unclaimedUnavailableSprite": "Sprites/UI/DayLocked"}
CELL = (270, 300)


def cell(day, coins, item, pos, size):
    ref = "day%d" % day
    w, h = size
    coin_x = -w * 0.2 if item else 0
    kids = [
        node("Label", [rt((0.5, 1), (0, -40), (w, 60)), text("DAY %d" % day, 40)]),
        coin("Coin", (coin_x, 8), 92),
        node("Amount", [rt((0.5, 0), (0, 46), (w * 0.8, 60)), text("+%d" % coins, 44)]),
    ]
    if item:
        kids.append(node("Item", [rt(pos=(w * 0.22, 0), size=(120, 120))], [
            node("Disc", [rt(stretch=True), image("#fff4d6", "Sprites/UI/RoundFace")]),
            node("Icon", [rt(size=(96, 96)), image()], id=ref + "Icon"),
        ], id=ref + "Item", active=False))
    component = {"type": "DailyRewardItem", "day": day, "coinAmount": coins, "rewardItem": item,
                 "image": "#%s:UiImage" % ref, "button": "#%s:Button" % ref, **LOOKS}
    if item:
        component.update(_rewardSkinObj="#%sItem" % ref, _skinImage="#%sIcon:UiImage" % ref)
    comps = [rt((0.5, 1), pos, size), image(sprite=LOOKS["unclaimedUnavailableSprite"], raycast=True),
             {"type": "Button", "onClick": ["#%s:DailyRewardItem.ClaimPrize" % ref],
              "targetGraphic": "#%s:UiImage" % ref},
             component]
    return node("Day%d" % day, comps, kids, id=ref)


def daily_screen():
    w, h = CELL
    gap = 30
    cells = []
    for i, (day, coins, item) in enumerate(DAYS[:6]):
        r, c = divmod(i, 3)
        cells.append(cell(day, coins, item, ((c - 1) * (w + gap), -230 - r * (h + gap)), CELL))
    day, coins, item = DAYS[6]
    cells.append(cell(day, coins, item, (w * 0.5 + gap * 0.5 - 10, -230 - 2 * (h + gap)), (2 * w + gap, h)))
    rewards = ["#day%d:DailyRewardItem" % d for d, _, _ in DAYS]
    card = node("Card", [rt(pos=(0, 40), size=(960, 1200)), image(sprite="Sprites/UI/Panel", raycast=True)], [
        node("Header", [rt((0.5, 1), (0, 0), (640, 140)), image("#ffc83d", "Sprites/UI/ButtonFace")],
             [node("Title", [rt(pos=(0, 4), size=(620, 120)), text("DAILY REWARD", 66)])]),
        node("Days", [rt((0.5, 1), (0, -20), (960, 1100), pivot=(0.5, 1))], cells),
        node("Note", [rt((0.5, 0), (0, 50), (900, 50)), text("A new day every day at midnight", 32, "#54627a",
                                                            outline=False)]),
        offer_button("dailyOffer", (-330, -20 - 230 - 2 * (h + gap)), 170, anchor=(0.5, 1)),
        dict(close_button("DailyReward.OnClickClose", "dailyCloseFace"), id="dailyClose"),
    ])
    return node("DailyReward", [
        rt(stretch=True), image("#0b1220c0", raycast=True),
        {"type": "DailyReward", "btnClose": "#dailyClose", "unlockRandomSkin": "#dailyOffer:UnlockRandomItem",
         "rewards": rewards},
    ], [card], id="daily", active=False)


SPRITES = {"DayClaimed": "#8fdc9a", "DayAvailable": "#ffd25a", "DayLocked": "#d3dbe8"}
