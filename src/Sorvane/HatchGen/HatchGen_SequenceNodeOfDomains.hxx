#ifndef HatchGen_SequenceNodeOfDomains_HeaderFile
#define HatchGen_SequenceNodeOfDomains_HeaderFile
// The node class is declared with its sequence.
#include <HatchGen_Domains.hxx>
#endif
