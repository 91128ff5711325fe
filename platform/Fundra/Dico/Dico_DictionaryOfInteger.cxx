#include <Dico_DictionaryOfInteger.hxx>

IMPLEMENT_DICTIONARY(Dico_DictionaryOfInteger)
