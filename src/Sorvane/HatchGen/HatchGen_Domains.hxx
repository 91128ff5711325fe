/*
 * Declares the sequence of hatching domains and its node class by macro.
 */
#ifndef HatchGen_Domains_HeaderFile
#define HatchGen_Domains_HeaderFile
#include <HatchGen_Domain.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(HatchGen_Domains, HatchGen_SequenceNodeOfDomains, HatchGen_Domain)
#endif
