/*
 * Supplies the implementation of the plate list declared in its header.
 */
#include <NLPlate_StackOfPlate.hxx>
IMPLEMENT_LIST(NLPlate_StackOfPlate, NLPlate_ListNodeOfStackOfPlate)
