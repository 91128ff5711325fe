/*
 * Gives the Dico_Iterator template, instantiated on Dico_DictionaryOfTransient, a plain name
 * usable like a class.
 */
#ifndef Dico_IteratorOfDictionaryOfTransient_HeaderFile
#define Dico_IteratorOfDictionaryOfTransient_HeaderFile

#include <Dico_DictionaryOfTransient.hxx>
#include <Dico_Iterator.hxx>

typedef Dico_Iterator<Dico_DictionaryOfTransient> Dico_IteratorOfDictionaryOfTransient;

#endif
