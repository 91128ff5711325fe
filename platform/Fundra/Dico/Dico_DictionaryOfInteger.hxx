// A dictionary from text keys to integers (a new key starts at 0).
#ifndef Dico_DictionaryOfInteger_HeaderFile
#define Dico_DictionaryOfInteger_HeaderFile

#include <Dico_Dictionary.hxx>

DEFINE_DICTIONARY(Dico_DictionaryOfInteger, Standard_Integer)

#endif
