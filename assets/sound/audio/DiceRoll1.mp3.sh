# Dice rattling across a table, then settling.
rattle 1 7
