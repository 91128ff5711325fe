/*
 * Backs ChoixRef with a constant table in which index and enumerator value agree.
 */
#include <IntImp_ConstIsoparametric.hxx>

namespace
{
const IntImp_ConstIsoparametric THE_CHOIX_REF[4] = {IntImp_ConstU1, IntImp_ConstV1, IntImp_ConstU2,
                                                    IntImp_ConstV2};
}

const IntImp_ConstIsoparametric* const ChoixRef = THE_CHOIX_REF;
