#include <Dico_DictionaryOfTransient.hxx>

IMPLEMENT_DICTIONARY(Dico_DictionaryOfTransient)
