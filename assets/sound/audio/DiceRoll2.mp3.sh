# Dice rattling across a table, then settling.
rattle 2 9
