// The item catalogue: what the offer panel says about every item and service, and
// what each costs before the shop price level.
#include "town/catalog.h"

#include <cmath>
#include <cstdio>

#include "game/record.h"

namespace mg {

// Name, type line, use code, base price, effect lines; alphabetical, which means
// nothing but easy finding.
constexpr std::array<CatalogEntry, kCatalogEntries> ItemCatalog{{
    {"Arid Staff", "A staff made from hardened sand", "All", 135, {"Damage +2", "Evade +12%"}},
    {"Armor Skills", "Learn to use armor better", "All", 0, {}},
    {"Atomizer", "Decimater of Devilkind", "DK", 1000,
     {"Damage +20, Hit +50%", "Evade +5%, Resist +7%", "May release toxic gas on the enemy"}},
    {"Azure Death", "Axe of the fallen dragonslayer", "D", 1000, {"Damage +28", "Defense +10", "Hit +100%"}},
    {"Azure Potion", "Expendable Potion (Left Hand)", "All", 10000, {"Reduces Next level needed EXP by 50%"}},
    {"Battle Axe", "Favorite weapon of the Barbarian", "DGK", 100, {"Damage +5"}},
    {"Berzerker Armor", "Full Armor Type", "D", 6500, {"Damage +6", "Defense +5"}},
    {"Berzerker Helmet", "Closed Helmet Type", "D", 500, {"Damage +4", "Defense +3"}},
    {"Berzerker Sword", "The Barbarian King's weapon", "D", 2500,
     {"Damage +26, Hit +30%", "Evade -10%, Resist -25%", "Fury grows with your level"}},
    {"Black Armor", "Cerimonial Armor Type", "KGD", 10, {"Defense +18", "Locks +14%", "HP +100"}},
    {"Black Blade", "The dark sword of the underground", "KGD", 3300,
     {"Damage +40", "Hit -25%", "May electrocute the enemy"}},
    {"Black Broad Sword", "A dark and mysterious broad sword", "DGK", 50, {"Damage +25", "Hit +48%"}},
    {"Black Crown", "*CURSED*", "GKC", 40, {"Defense -5", "Magic Resist -50%", "HP +100"}},
    {"Black Dagger", "Its metal glows black", "NT", 9, {"Damage +18", "Hit +50%", "Locks +5%"}},
    {"Black Guantlet", "Arm Protection", "KGD", 25, {"Defense +12", "Locks +33%", "SP +50"}},
    {"Black Hammer", "A dark and mysterious hammer", "DKGC", 2000, {"Damage +10", "Defense +2", "Hit +20%"}},
    {"Black Hand Axe", "Dark power radiates from this small axe", "GKD", 15000,
     {"Damage +24", "Hit +29%", "Locks +39%"}},
    {"Black Helmet", "Closed Helmet Type", "GKD", 25, {"Defense +9", "Locks +9%", "Magic Resist +37%"}},
    {"Black Potion", "Expendable Potion (Left Hand)", "All", 2000, {"Turns you into a mouse for a while"}},
    {"Black Short Sword", "Dark sword that radiates life energy", "GDK", 16700,
     {"Damage +26", "Hit +40%", "HP +95"}},
    {"Black Staff", "A staff made from Darkwood", "All", 17000,
     {"Damage +16, Locks +29%", "HP +29", "Grows stronger with Spellcraft skill"}},
    {"Blacksmith Hammer", "Tool (Right Hand)", "K", 300,
     {"Used to repair broken items", "Requires an anvil", "Requires the skill FIX"}},
    {"Blood Staff", "Made out of wood from a Hemogl tree", "All", 200, {"Damage +2", "HP +36"}},
    {"Blood Sword", "*CURSED*", "D", 100, {"Damage +7", "Defense +7, Hit -77%", "Leeches HP from the enemy!"}},
    {"Blue Potion", "Expendable Potion (Left Hand)", "All", 40, {"Replenishes lost SP"}},
    {"Bonefrost Hammer", "Made from Corporal Brickbone's arm", "", 700,
     {"Damage +40, Hit +15%, Resist -40%", "HP +50, SP +10", "Damage vs Fire x3 , Undead x2"}},
    {"Broad Sword", "A powerful aluminum sword", "DGKNT", 125, {"Damage +4", "Hit +18%"}},
    {"Brown Potion", "Expendable Potion (Left Hand)", "All", 4000, {"Gives 1000 EXP points"}},
    {"Bug Hammer", "A 'Squasher' Hammer", "DKGCT", 0, {"Damage +4", "SP +10", "Extra damage to Insects"}},
    {"Burning Club", "Surrounded by scorching flames", "KDGTNC", 450,
     {"Damage +6", "Hit +12%", "Extra damage to Ice enemies"}},
    {"Camo Mask", "Hood Type", "N", 500, {"Defense +2", "Hit +10%", "Magic Resist +10%"}},
    {"Camo Suit", "Clothes Type", "N", 1000, {"Defense +4", "Hit +20%", "Evade +10%"}},
    {"Cap", "Hat Type", "All", 10, {"Defense +1"}},
    {"Chain Coif", "Hood Type", "GKC", 160, {"Defense +3", "Magic Resist +2%"}},
    {"Chain Mail", "Linked Armor Type", "GKC", 340, {"Defense +6", "Magic Resist +3%"}},
    {"Combat Skills", "Enhance your weapon skills!", "All", 0, {}},
    {"Compass", "Tool (Left Hand)", "All", 14, {"Shows the direction you face"}},
    {"Copper Armor", "Light Armor Type", "GDKCT", 230, {"Defense +4", "Evade +10%"}},
    {"Copper Dagger", "A small copper knife", "DGKNT", 25, {"Damage +1", "Hit +10%"}},
    {"Copper Hatchet", "A small axe lighter than other hatchets", "DGKT", 35, {"Damage +2", "Hit +8%"}},
    {"Copper Helmet", "Open Helmet Type", "CDGKT", 110, {"Defense +2"}},
    {"Copper Mace", "A ball and chain made from copper", "CDGKT", 30, {"Damage +2", "Hit +5%"}},
    {"Copper Pieces", "Metal", "All", 20, {"For making equipment"}},
    {"Copper Shield", "Light Shield Type", "CGKT", 200, {"Defense +2", "Evade +5%"}},
    {"Copper Sword", "The woman blacksmith's fighting sword", "DGKNT", 160, {"Damage +5", "Hit +15%"}},
    {"Cross Bow", "A mechanized bow, 1-Handed", "TN", 600, {"Damage +4", "Hit +20%"}},
    {"Dagger", "A small metal knife", "DGKNT", 10, {"Damage +1", "Hit +5%"}},
    {"Dark Hood", "The Evil Wizard's Hood", "W", 10250,
     {"Defense +6", "HP +20, SP +90", "Shows the direction you face"}},
    {"Dark Robe", "The Evil Wizard's Robe", "W", 26000, {"Defense +10", "HP +50", "SP +300"}},
    {"Demon Hatchet", "Made from an evil metal", "DGKT", 500, {"Damage +4", "Hit +80%"}},
    {"Devil Sword", "A backup weapon for a devil", "D", 2700, {"Damage +12", "Hit +50%"}},
    {"Devilblade", "Dagger of the devil", "T", 1500, {"Damage +9", "Hit +50%", "May destroy the enemy's defense"}},
    {"Dragonslayer", "Furious energy fills this sword", "DK", 4000, {"Damage +10", "Triple Damage to Dragons"}},
    {"El Zappo", "Good luck finding a better sword than this!", "TN", 2,
     {"Damage +110, Hit +90%", "HP +200, SP +100", "May eradicate the enemy!"}},
    {"Evader", "Weapon, Defensive Polearm", "G", 15900, {"Damage +12", "Hit -10%", "Evade +50%"}},
    {"Excalibur", "The Future King's sword!", "K", 5,
     {"Damage +47, Evade +25%", "HP +100", "Stronger while under a Vow"}},
    {"Fallen Souls", "Twin swords favored by the girl blacksmith", "N", 3000,
     {"Damage +10, Hit +35%", "Twin swords, strike twice", "May electrocute the enemy"}},
    {"Fire Armor", "Light Armor Type", "GK", 2900, {"Defense +10", "Magic Resist +30%", "HP +30"}},
    {"Fire Axe", "Given to Fire Ogres for bravery", "DGK", 1300,
     {"Damage +6", "Double Damage to Ice enemies", "May burn the enemy"}},
    {"Fire Helmet", "Closed Helmet Type", "GK", 1000, {"Defense +5", "Lights up dark areas"}},
    {"Fire Shield", "Light Shield Type", "GK", 2000, {"Defense +4"}},
    {"Fire Staff", "A Magic Wand", "W", 300,
     {"Damage +2, SP +15", "Stronger Burn spells", "Extra damage to Ice enemies"}},
    {"Fire Sword", "Forged from Lava rock", "DK", 3000, {"Damage +11", "Extra damage to Ice enemies"}},
    {"Flail", "A spiked iron head attached to a stick", "CDGK", 45, {"Damage +2", "Hit +10%"}},
    {"Forest Smasher", "A giant hammer used by Ogres", "D", 4280,
     {"Damage +16", "Mighty blows with the Blunt skill"}},
    {"Freeze Rod", "A Magic Wand", "W", 800,
     {"Damage +2, SP +15", "Stronger Freeze spells", "Extra damage to Heat enemies"}},
    {"Frozen Greatsword", "Protector of the North lands", "", 1267,
     {"Damage +18", "SP +22", "Extra damage to Heat enemies"}},
    {"Ghoul Club", "The Club From The Beyond..", "KDGTNC", 1500,
     {"Damage +10", "Defense +1", "Double Damage to Undead enemies"}},
    {"Goblin King's Rod", "*CURSED*", "All", 0, {"Damage +1", "Magic Resist -80%"}},
    {"Goblin Longsword", "*CURSED*", "DKNTG", 200, {"Damage +1", "Hit -15%"}},
    {"God Hammer", "Once belonged to a fallen demi-god", "C", 14800,
     {"Damage +20, Hit +15%", "SP +50", "May call a thunderbolt to smite the enemy!"}},
    {"Gold Potion", "Expendable Potion (Left Hand)", "All", 1000, {"Defense +4 and Evade +25% for a while"}},
    {"Greatsword", "A very large sword made from iron", "KD", 200, {"Damage +6", "Hit +8%"}},
    {"Green Cap", "Hat Type", "W", 40, {"Defense +1", "HP +5", "SP +5"}},
    {"Green Potion", "Expendable Potion (Left Hand)", "All", 500, {"Makes you invisible for a while"}},
    {"Green Robe", "Robe Type", "W", 200, {"Defense +2", "Evade +10%", "HP +10, SP +5"}},
    {"Greenwood Bow", "Made from a greenwood tree", "", 3000,
     {"Damage +8", "HP +50", "Chance for 2 hits, complete with arrows"}},
    {"Guantlet of Attack", "Arm Protection", "D", 7000, {"Damage +6", "Defense +5", "Hit +15%"}},
    {"Hammer", "A special hammer used for combat", "CDGK", 60, {"Damage +3"}},
    {"Hatchet", "A small axe used to chop wood", "DGKT", 30, {"Damage +2", "Hit +3%"}},
    {"Hawk", "Animal Friend (Left Hand)", "All", 3000, {"Your attacks never miss"}},
    {"Headband", "Hat Type", "N", 100, {"Defense +1", "Evade +6%", "Magic Resist +3%"}},
    {"Helmet", "Open Helmet Type", "CDGK", 40, {"Defense +2"}},
    {"Holy Armor", "Heavy Armor Type", "C", 4500, {"Defense +15", "SP +100"}},
    {"Holy Hat", "Hat Type", "C", 10, {"Defense +4"}},
    {"Holy Helmet", "Closed Helmet Type", "C", 3500, {"Defense +6", "SP +75"}},
    {"Holy Robe", "Robe Type", "C", 5000, {"Defense +5", "HP +10", "SP +20"}},
    {"Holy Shield", "Light Shield Type", "C", 6000, {"Defense +4"}},
    {"Hood", "Hood Type", "DGKNT", 22, {"Defense +1", "Evade +2%"}},
    {"Human Armbone", "Skeletal Remains", "All", 0, {}},
    {"Human Legbone", "Skeletal Remains", "All", 0, {}},
    {"Human Skull", "Skeletal Remains", "All", 0, {}},
    {"Ice Armor", "Light Armor Type", "GK", 4000, {"Defense +12", "Magic Resist +30%", "HP +35"}},
    {"Ice Blade", "Sword of the Frost Knights", "DGK", 6800,
     {"Damage +7, Hit +24%", "Double Damage to Heat enemies", "May release a raging blizzard against your foe!"}},
    {"Ice Helmet", "Closed Helmet Type", "GK", 3600, {"Defense +6", "Shows the direction you face"}},
    {"Ice Shield", "Light Shield Type", "GK", 1500, {"Defense +5"}},
    {"Indigo Chain Mail", "Linked Armor Type", "GCK", 2000, {"Defense +9"}},
    {"Indigo Hammer", "A hammer made from mystic Indigo", "DGKCT", 900,
     {"Damage +10", "Hit +40%", "Restores SP with every hit"}},
    {"Indigo Helmet", "Helmet, Closed Type", "GCK", 1000, {"Defense +5"}},
    {"Indigo Pieces", "Metal", "All", 50, {"For making equipment"}},
    {"Indigo Rod", "A pole made from mystic Indigo", "All", 500,
     {"Damage +7", "Hit +40%", "Restores SP with every hit"}},
    {"Indigo Shield", "Heavy Shield Type", "GCK", 1200, {"Defense +5"}},
    {"Insectivorious", "The Squasher Army's most powerful sword", "DKG", 0,
     {"Damage +16", "Defense +3", "Crushes Insects with great force!"}},
    {"Iron Nunchucks", "Heavy Ninja Weapons", "", 400, {"Damage +8", "Hit +15%", "Strikes twice"}},
    {"Iron Shield", "Heavy Shield Type", "CGK", 255, {"Defense +3"}},
    {"Katana", "A ninja's long sword", "N", 3500, {"Damage +10", "Hit +50%"}},
    {"Knight Armor", "Ceremonial Armor Type", "K", 2000, {"Defense +10", "HP +6"}},
    {"Knight Helm", "Closed Helmet Type", "K", 3200, {"Defense +6", "HP +20"}},
    {"Knight Shield", "Heavy Shield Type", "K", 700, {"Defense +4", "Evade +10%", "HP +8"}},
    {"Knight Sword", "Sword bestowed to a worthy knight", "K", 3000, {"Damage +15", "Hit +65%", "HP +17"}},
    {"Lance", "A knight's jousting weapon", "K", 3000, {"Damage +18"}},
    {"Leather Garb", "Clothes Type", "CDGKT", 90, {"Defense +3", "Evade +3%"}},
    {"Leather Glove", "Arm Protecion", "CDGKT", 40, {"Evade +4%", "Magic Resist +1%"}},
    {"Level 1 Map", "Map", "All", 200, {"Click to Read"}},
    {"Level 2 Map", "Map", "All", 350, {"Click to Read"}},
    {"Lion Armor", "The Lost Hero's Armor", "K", 100, {"Defense +20", "HP +12"}},
    {"Lion Helmet", "The Lost Hero's Helmet", "K", 100, {"Defense +10", "HP +40"}},
    {"Lion Shield", "Heavy Shield Type", "K", 300, {"Defense +6", "Evade +15%", "HP +16"}},
    {"Lion Sword", "The Lost Hero's Weapon", "K", 25000, {"Damage +52", "Hit +150%"}},
    {"Lockpicks", "Tool (Left Hand)", "T", 160, {"Open Doors +25%"}},
    {"Long Bow", "Large bow made from oak, 2-Handed", "DKN", 150,
     {"Damage +4", "Hit +10%", "Chance for 2 hits, complete with arrows"}},
    {"Long Sword", "A sturdy sword with a long blade", "DGKNT", 70, {"Damage +3", "Hit +15%"}},
    {"Mace", "A ball and chain", "CDGKT", 20, {"Damage +2"}},
    {"Mage Hat", "Hat Type", "W", 200, {"Defense +2", "Evade +9%", "SP +21"}},
    {"Mage Robe", "Robe Type", "W", 318, {"Defense +2", "Evade +13%", "SP +27"}},
    {"Magic Halberd", "A halberd so light, even weaklings can use it", "GD", 1100,
     {"Damage +11", "Hit +34%", "HP +10"}},
    {"Magic Orb", "Floating Object (Left Hand)", "WC", 8000,
     {"Defense +2", "SP +200", "Doubles the power of Explode"}},
    {"Magic Ring", "Wearable Accessory, Ring", "W", 400, {"Evade +10%", "Magic Resist +10%", "SP +10"}},
    {"Magnet Shield", "*CURSED*", "KGC", 5, {"Defense +1", "Evade -70%"}},
    {"Mithril Helmet", "Helmet, Open Type", "DKGC", 550, {"Defense +3", "Hit +25%"}},
    {"Mithril Vest", "Enchanted Clothes Type", "TGCKD", 800, {"Defense +5", "Locks +5%"}},
    {"Mossgrave Map", "Map", "All", 50, {"Click to Read"}},
    {"Mud Armor", "Magically Forged from Mud", "", 18000, {"Defense +22", "Magic Resist +45%", "HP +200"}},
    {"Mud Helmet", "Magically Forged from Mud", "", 16500, {"Defense +11", "Magic Resist +25%", "HP +75"}},
    {"Night Saber", "Owned by a Famous Outlaw", "TN", 7777, {"Damage +2", "Hit -30%", "May execute the enemy!"}},
    {"Ninja Mask", "Hood Type", "N", 3000, {"Defense +2", "Evade +10%", "Powerful kicks"}},
    {"Ninja Suit", "Clothes Type", "N", 4000, {"Damage +1, Defense +2", "Evade +16%", "Your attacks never miss"}},
    {"Nunchucks", "Beginner's ninja weapons", "N", 500, {"Damage +6", "Hit +10%", "Strikes twice"}},
    {"Oaken Club", "A simple wooden weapon", "KDGTNC", 12, {"Damage +1", "Hit +6%"}},
    {"Oaken Giantaxe", "This axe is EXTREMELY heavy", "D", 3300, {"Damage +18", "Hit -5%", "Evade -5%"}},
    {"Pike", "Weapon, Defensive Polearm", "G", 300, {"Damage +6", "Defense +1", "Hit -5%"}},
    {"Plate Armor", "Armor, Heavy Type", "GK", 700, {"Defense +8", "Magic Resist +10%", "Evade -10%"}},
    {"Plate Helmet", "Helmet, Closed Type", "GK", 300, {"Defense +4", "Evade -5%", "Magic Resist +5%"}},
    {"Poison Dagger", "The blade of the assassin", "NT", 900, {"Damage +3", "Hit +15%", "May poison the enemy"}},
    {"Pole Axe", "An axe with an extra long handle", "D", 300, {"Damage +7"}},
    {"Prince Armor", "The Best Suit of Armor", "", 10,
     {"Defense +50, Hit +25%", "Evade +25%, Locks +25%", "Magic Resist +25%"}},
    {"Prince Helmet", "The Best Helmet", "", 5, {"Defense +25", "HP +50", "SP +50"}},
    {"Princess Armor", "The Best Suit of Armor", "", 10,
     {"Defense +50, Hit +25%", "Evade +25%, Locks +25%", "Magic Resist +25%"}},
    {"Princess Helmet", "The Best Helmet", "", 5, {"Defense +25", "HP +50", "SP +50"}},
    {"Purple Potion", "Expendable Potion (Left Hand)", "All", 800, {"Damage +4 and Hit +50% for a while"}},
    {"Quest #1", "Quest Decree", "All", 5, {"Titled: No Bones About It"}},
    {"Quest #2", "Quest Decree", "All", 5, {"Titled: Re-Arm for Battle"}},
    {"Quest #3", "Quest Decree", "All", 5, {"Titled: The King is Dead??"}},
    {"Red Cap", "Hat Type", "WCK", 75, {"Defense +1", "SP +14"}},
    {"Red Potion", "Expendable Potion (Left Hand)", "All", 25, {"Replenishes lost HP"}},
    {"Remove Curse", "Cleric Service", "All", 0,
     {"Allows cursed items to be removed", "Curse is not removed from item, however"}},
    {"Rest", "A full night's rest", "All", 5, {"Recovers all HP", "Recovers all SP"}},
    {"Ring Mail", "Linked Armor Type", "CGK", 150, {"Defense +5"}},
    {"Ring Mail Coif", "Hood Type", "CGK", 80, {"Defense +2", "Magic Resist +3%"}},
    {"Robe", "Robe Type", "W", 30, {"Defense +1", "Evade +10%"}},
    {"Robe of Riches", "*CURSED*", "W", 1000, {"Monsters carry twice the gold"}},
    {"Rogue Dirk", "The Robber's Best Friend", "T", 10, {"Damage +9", "Evade +10%", "SP +50"}},
    {"Round Shield", "Light Shield Type", "CGKTN", 70, {"Defense +1", "Evade +5%"}},
    {"Royal Crown", "Crown Type", "GKC", 200, {"Defense +2", "Locks +18%", "SP +12"}},
    {"Rugged Clothes", "Clothes Type", "CDGKNT", 50, {"Defense +2", "Evade +5%"}},
    {"Runed Armor", "*CURSED*", "DKG", 1500, {"Defense +30", "Evade +40%", "Magic Resist +50%"}},
    {"Runed Battleaxe", "*CURSED*", "DKG", 400, {"Damage +30", "Hit -50%", "HP +70"}},
    {"Runed Greatsword", "*CURSED*", "D", 100, {"Damage +80", "Hit -50%", "Evade -50%"}},
    {"Runed Helmet", "*CURSED*", "GKDC", 2000, {"Defense +13", "HP +99", "Confuses your sense of direction"}},
    {"Runed Lance", "*CURSED*", "K", 1800, {"Damage +50", "Hit +100%", "Locks -30%"}},
    {"Runed Shield", "*CURSED*", "CKG", 800, {"Damage +10", "Defense +10"}},
    {"Sand Hammer", "The hammer of solid sand", "CG", 200, {"Damage +4", "SP +9"}},
    {"Shadow Lance", "Lance of the Black Knight", "K", 7500, {"Damage +34", "Hit +75%"}},
    {"Shield of Rising Moon", "Shield of the Ninja Hero", "N", 10,
     {"Damage +8, Defense +8", "Hit +10%", "Evade +10%"}},
    {"Shield Ring", "Wearable Accessory, Ring", "W", 5000, {"Defense +3", "Evade +7%", "HP +5"}},
    {"Shield Skills", "Learn to use shields better", "All", 0, {}},
    {"Short Bow", "A bow made from birch, 2-Handed", "DKNT", 60,
     {"Damage +2", "Hit +5%", "Chance for 2 hits, complete with arrows"}},
    {"Short Sword", "A trainee's sword", "DGKNT", 40, {"Damage +2", "Hit +10%"}},
    {"Silver Armor", "Heavy Armor Type", "G", 8800, {"Defense +17", "Evade -8%", "Magic Resist +12%"}},
    {"Silver Bow", "The best bow there is, 2-Handed", "DK", 26000,
     {"Damage +25, Defense +2, Hit +80%", "Chance for 2 hits, complete with arrows", "May electrocute the enemy"}},
    {"Silver Defender Axe", "Held at the last stand of the Silver Gate", "G", 2600,
     {"Damage +16, Defense +5", "Evade +14%", "HP +10"}},
    {"Silver Helm", "Closed Helmet Type", "G", 8900, {"Defense +8", "Evade -2%", "Magic Resist +9%"}},
    {"Silver Shield", "Heavy Shield Type", "G", 7000, {"Defense +7", "Magic Resist +25%"}},
    {"Silver Sword", "Blade made from magical silver", "GKD", 2500, {"Damage +14", "Hit +30%", "Evade +13%"}},
    {"Skeleton Key", "Tool (Left Hand)", "All", 35, {"Open Doors +10%"}},
    {"Skill Blade", "The swordmaster's teaching blade", "DTK", 4500, {"Damage +4", "Locks +50%", "SP +30"}},
    {"Skill Shades", "Wearable Accessory, Head", "All", 2000, {"No Defense power", "Locks +25%"}},
    {"Skull Shield", "Light Shield Type", "GK", 2500, {"Damage +3", "Defense +2", "Magic Resist -4%"}},
    {"Slash Staff", "Someone made this unique weapon", "DN", 90, {"Damage +4", "Hit +12%"}},
    {"Snowdirk", "Tooth of an Ice Wyvern", "DGKNT", 2680,
     {"Damage +5, Hit +22%", "May freeze the enemy", "Extra damage to Heat enemies"}},
    {"Spellcraft Training", "Get the most out of your magic spells!", "All", 0, {}},
    {"Spiderbite Bow", "A bow made from spider legs, 2-Handed", "", 5000,
     {"Damage +13, Hit +25%", "Chance for 2 hits, complete with arrows", "May poison the enemy"}},
    {"Staff", "A simple stick", "All", 2, {"Damage +1"}},
    {"Star Wand", "The official wand of the master wizard", "W", 4000,
     {"Damage +8", "SP +100", "May shoot stars at the enemy"}},
    {"Sword of Setting Sun", "Sword of the Ninja Hero", "N", 8,
     {"Damage +19, Defense +10", "Hit +15%", "Evade +15%"}},
    {"Temple Pike", "Polearm of the Loyal Soldier", "G", 18000, {"Damage +60", "Defense +2", "Hit -20%"}},
    {"Terror Blade", "*CURSED*", "DKGT", 800, {"Damage +14", "May terrorize the enemy"}},
    {"Thief Bow", "Bow used for dirty deeds, 1-Handed", "T", 100, {"Damage +6", "Hit +40%", "Locks +20%"}},
    {"Thief Clothes", "Clothes Type", "T", 2000, {"Defense +4", "Evade +10%", "Stronger stabs and shots"}},
    {"Thief Hat", "Hat Type", "T", 5000, {"Defense +3", "Evade +16%", "Locks +16%"}},
    {"Thief Shield", "Light Shield Type", "T", 500, {"Defense +3", "Evade +22%", "Locks +30%"}},
    {"Thief Training", "Learn how to increase your sneaky skills!", "All", 0, {}},
    {"Tombstone Flail", "*CURSED*", "DKGC", 330, {"Damage +4", "Locks -18%"}},
    {"Torch", "Tool (Left Hand)", "All", 15, {"Lights up dark areas"}},
    {"Torn Leather Armor", "*CURSED*", "GKDTNC", 1, {"No Defense power", "Locks -20%"}},
    {"Town Bulletin", "A town flyer", "", 2, {}},
    {"Training", "Physical and mental training", "All", 0,
     {"", "Increases in all statistics", "May learn additional skills at certain levels"}},
    {"Travel Clothes", "Clothes Type", "CDGKNT", 15, {"Defense +1"}},
    {"Tree Axe", "A tree elf's axe", "DGK", 400, {"Damage +8", "HP +20"}},
    {"Viking Helm", "Open Helmet Type", "GDK", 600, {"Defense +4"}},
    {"War Hammer", "A massive metal combat hammer", "DKGC", 140, {"Damage +5", "Hit +15%"}},
    {"White Potion", "Expendable Potion (Left Hand)", "All", 250,
     {"Allows cursed items to be removed", "Curse is not removed from item, however"}},
    {"Wizard Blade", "Its wizard owner used it to butter bread", "W", 30000,
     {"Damage +7, Hit +36%", "SP +40", "May explode against your foe!"}},
    {"Wizard Cap", "Hat Type", "W", 6900, {"Defense +2", "Evade +14%", "SP +40"}},
    {"Wizard Robe", "Robe Type", "W", 4000, {"Defense +3", "Evade +20%", "SP +55"}},
    {"Wonder Staff", "The world's most powerful staff!", "", 9999,
     {"Damage +70", "Hit +100%", "Unleashes random magical powers!"}},
    {"Zombie Mace", "Slayer of foul corpses!", "C", 2600,
     {"Damage +3, Hit +90%", "SP +25", "Triple Damage to Undead enemies"}},
}};

namespace {

// Every broken item of the game is this, whatever it was before.
constexpr CatalogEntry kDamagedEquipment{
    "", "Damaged Equipment", "All", 2, {"Basically it's worthless unless you can fix it"}};

// Skill training grows dearer by one step per level reached, and is free (nothing left
// to buy) at the top level 4.
struct SkillService {
    // Must equal the catalogue name exactly: only a text that LookUpItemCatalog has already
    // matched in ItemCatalog reaches the service loop, so a name missing from the catalogue is
    // never priced here.
    std::string_view name;
    // The rec.counters entry holding how many levels of this skill were bought; Train in
    // buying.cpp raises this same counter by one per purchase.
    GameCounter level;
    // Price per level: the next level costs (levels reached + 1) × step, so Shield Skills with 2
    // levels reached asks 3 × 50 = 150 before the shop price level.
    int step;
};
// The same five skills that lstBUY_DblClick trains and refuses past level 4 (kSkillLimit); a skill
// added there needs a row here too, or it keeps its catalogue base price of 0.
constexpr SkillService kSkillServices[] = {
    {"Combat Skills", CombatSkillLevel, 200},     {"Armor Skills", ArmorSkillLevel, 100},
    {"Shield Skills", ShieldSkillLevel, 50},      {"Spellcraft Training", SpellcraftLevel, 200},
    {"Thief Training", ThiefSkillLevel, 250},
};

// The price level table: a level in [low, high] asks base x buy (or base / divisor)
// and pays from base x sell. Any level outside every row prices as level 0.
struct PriceLevelRow {
    // Inclusive bounds. No two rows overlap, and a level between rows (for example 3, 17 or 100)
    // matches none of them.
    int low, high;
    // Used only when divisor is 0. The product is floored, so base 135 at level 10 asks
    // floor(202.5) = 202.
    double buy;       // factor of the asking price, whose whole part is taken
    // Only the negative levels set it. Their price is base / divisor with no rounding, so base 135
    // asks 67.5 at level -10 and 90 at level -5.
    double divisor;   // or, when not 0, the divisor of an asking price kept whole or not
    // The factor SellBasisAt applies to the base price. It is above 1 at the negative levels, so
    // selling there pays more than the base.
    double sell;
};
// Every multiple of five from -10 to 95 falls in a row. Buy factors rise and sell factors fall as
// the level grows; the two negative rows divide instead of multiply.
constexpr PriceLevelRow kPriceLevelTable[] = {
    {-10, -10, 0, 2, 1.5},  {-5, -5, 0, 1.5, 1.25}, {0, 0, 1, 0, 1},     {5, 15, 1.5, 0, 0.9},
    {20, 35, 1.8, 0, 0.8},  {40, 50, 2.2, 0, 0.7},  {55, 65, 3, 0, 0.6}, {70, 90, 4.2, 0, 0.5},
    {95, 95, 6, 0, 0.3},
};
// Picks the {0, 0, 1, 0, 1} row by its position, so a reordering of kPriceLevelTable must keep
// that row third or change this index.
constexpr const PriceLevelRow& kLevelZero = kPriceLevelTable[2];

// A linear scan that returns the first match. Because no rows overlap, only kLevelZero depends on
// the order of the rows.
const PriceLevelRow& PriceLevelRowFor(long long level) {
    for (const PriceLevelRow& row : kPriceLevelTable)
        if (level >= row.low && level <= row.high) return row;
    // The fallback leaves the base unchanged: buy factor 1 (floored, so a whole base stays the
    // same) and sell factor 1.
    return kLevelZero;
}

// Copies everything but the name, which the caller already holds. All three effect-line slots are
// copied whether or not the entry filled them.
CatalogLookup Described(const CatalogEntry& e) {
    CatalogLookup out;
    out.typeLine = e.typeLine;
    for (int i = 0; i < 3; ++i) out.effectLines[i] = e.effectLines[i];
    out.useCode = e.useCode;
    out.basePrice = e.basePrice;
    return out;
}

}  // namespace

std::optional<CatalogLookup> LookUpItemCatalog(std::string_view text, const GameRecord& rec) {
    // Stays empty unless a catalogue name matches or the "Brok" rule below applies.
    std::optional<CatalogLookup> found;
    // Matching is exact and case-sensitive. The loop doesn't stop at a match, so if two entries
    // had the same name, the later one would win.
    for (const CatalogEntry& e : ItemCatalog)
        if (e.name == text) found = Described(e);
    // Service prices depend on the record, so they replace the catalogue's base price only after a
    // match.
    if (found) {
        // The character's level. At level 0, both Remove Curse and Training price at 0.
        const long long level = rec.level.num();
        // Grows with the character: level 3 asks 150 before the shop price level. lstBUY_DblClick
        // deducts 50 × level for this service itself instead of using this price, so the two
        // formulas have to change together.
        if (text == "Remove Curse") found->basePrice = 50 * level;
        if (text == "Training") {
            // Training costs 10 × level. Its catalogue entry leaves the first effect line empty
            // for the requirement written next: at level 4 with nextLevelExp 900 it reads
            // "Requires 900 EXP points for Level 5".
            found->basePrice = 10 * level;
            found->effectLines[0] = "Requires " + std::to_string(rec.nextLevelExp.num()) + " EXP points for Level " +
                                    std::to_string(level + 1);
        }
        // Each skill's price is rebuilt from the levels already bought. No skill name equals
        // another service name, so at most one row applies to a text.
        for (const SkillService& s : kSkillServices)
            if (text == s.name) {
                const long long reached = rec.counters[s.level];
                // Only a count of exactly 4 prices at 0; otherwise, Thief Training with 1 level
                // reached asks 2 × 250 = 500.
                found->basePrice = reached == 4 ? 0 : (reached + 1) * s.step;
            }
    }
    // Any text beginning with "Brok" is described as damaged equipment with base price 2. This
    // holds whatever matched before, and even when nothing matched, so this check has to stay
    // after the loop and outside the found block.
    if (text.starts_with("Brok")) found = Described(kDamagedEquipment);
    return found;
}

double BuyPriceAt(double base, long long shopPriceLevel) {
    // The row is chosen once for the level. A level with no row prices exactly as level 0 does, so
    // base 135 at level 3 asks 135.
    const PriceLevelRow& row = PriceLevelRowFor(shopPriceLevel);
    // Divisor rows return a quotient that may keep a fraction, which PriceText then shows with its
    // decimals.
    if (row.divisor != 0) return base / row.divisor;
    // Factor rows floor the product, so every price at a level of 0 or above is whole when the
    // base is whole: base 200 at level 25 asks 360.
    return std::floor(base * row.buy);
}

// Not rounded: base 135 pays from 168.75 at level -5 and from about 121.5 at level 10. The
// level-zero fallback returns the base itself.
double SellBasisAt(double base, long long shopPriceLevel) { return base * PriceLevelRowFor(shopPriceLevel).sell; }

std::string PriceText(double price) {
    // Whole prices below 1e15 print as plain digits with no decimal point, so 202 becomes "202";
    // the bound also keeps the cast inside the long long range.
    if (price == std::floor(price) && std::fabs(price) < 1e15) return std::to_string(static_cast<long long>(price));
    // Fifteen significant digits, as a price with a fraction has always been shown.
    char buf[40];
    // Fractions and large values come here: 67.5 prints as "67.5" and 168.75 as "168.75". 1e15
    // prints as "1e+15", because %g switches to exponent form once the exponent reaches the
    // precision. Infinity fails the bound above and prints as "inf".
    std::snprintf(buf, sizeof buf, "%.15g", price);
    return buf;
}

}  // namespace mg
