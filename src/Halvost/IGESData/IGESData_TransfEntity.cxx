/*
 * Defines the run-time type data by which kind tests recognise transformations.
 */
#include <IGESData_TransfEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_TransfEntity, IGESData_IGESEntity)
