// A dictionary from text keys to handles (a new key starts with a null handle).
#ifndef Dico_DictionaryOfTransient_HeaderFile
#define Dico_DictionaryOfTransient_HeaderFile

#include <Dico_Dictionary.hxx>

DEFINE_DICTIONARY(Dico_DictionaryOfTransient, Handle(Standard_Transient))

#endif
