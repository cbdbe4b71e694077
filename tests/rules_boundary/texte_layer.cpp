// Compiled with the text functions' include path: their own header and Qt Core are in their
// reach, the numeral reader and writer and the calculator are not.
#if !__has_include("texte/text.h") || !__has_include(<QString>)
#error "the text functions' own header or Qt Core is not reachable from them"
#endif
#if __has_include("numeraux/chinoisarabe.h") || __has_include("numeraux/cible.h") ||                  \
                                                              __has_include("calcul/calculette.h") || \
                                                                            __has_include("calcul/vue.h")
#error "a later layer of the core is reachable from the text functions"
#endif

#include "texte/text.h"
