// Compiled with the numeral reader's and writer's include path: their own headers, the text
// functions and Qt Core are in their reach, the calculator is not.
#if !__has_include("numeraux/chinoisarabe.h") || !__has_include("numeraux/arabechinois.h") || \
                                                                !__has_include("texte/text.h") || !__has_include(<QString>)
#error "the numerals' own headers, the text functions or Qt Core are not reachable from the numerals"
#endif
#if __has_include("calcul/calculette.h") || __has_include("calcul/vue.h") || __has_include("calcul/etatapp.h")
#error "the calculator is reachable from the numerals"
#endif

#include "numeraux/arabechinois.h"
#include "numeraux/chinoisarabe.h"
