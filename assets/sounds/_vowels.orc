; The vowels that a score can give a voice, in the order of the formant tables of _studio.orc.
#define OO #0#
#define OH #1#
#define AH #2#
#define EH #3#
#define EE #4#
