/*
 * Expands the sequence macro for domains, matching the declaration in the header.
 */
#include <HatchGen_Domains.hxx>
IMPLEMENT_SEQUENCE(HatchGen_Domains, HatchGen_SequenceNodeOfDomains)
