# Dice rattling across a table, then settling.
rattle 3 11
