/*
 * Gives the Dico_Iterator template, instantiated on Dico_DictionaryOfInteger, a plain non-template
 * name.
 */
#ifndef Dico_IteratorOfDictionaryOfInteger_HeaderFile
#define Dico_IteratorOfDictionaryOfInteger_HeaderFile

#include <Dico_DictionaryOfInteger.hxx>
#include <Dico_Iterator.hxx>

typedef Dico_Iterator<Dico_DictionaryOfInteger> Dico_IteratorOfDictionaryOfInteger;

#endif
