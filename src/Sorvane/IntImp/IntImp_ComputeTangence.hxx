// Tangency of two surfaces at a common point, from their partial
// derivatives DPuv = (dS1/dU, dS1/dV, dS2/dU, dS2/dV) and the parameter
// resolutions EpsUV (U1, V1, U2, V2).
//
// Answers true when the surfaces are tangent there (parallel normals, or
// every component of the intersection direction below its resolution) or a
// derivative vanishes.  Otherwise Tgduv receives the direction of the
// intersection curve in (U1, V1, U2, V2), up to a common factor, and TabIso
// the four fixed-parameter codes ranked best first: the parameter whose
// iso-line crosses the curve most steeply comes first, ties in code order.
// Tgduv and TabIso are written only when the answer is false.
#ifndef IntImp_ComputeTangence_HeaderFile
#define IntImp_ComputeTangence_HeaderFile

#include <IntImp_ConstIsoparametric.hxx>
#include <Standard_Boolean.hxx>
#include <Standard_Real.hxx>
#include <gp_Vec.hxx>

Standard_EXPORT Standard_Boolean IntImp_ComputeTangence(const gp_Vec DPuv[], const Standard_Real EpsUV[],
                                                        Standard_Real Tgduv[],
                                                        IntImp_ConstIsoparametric TabIso[]) noexcept;

#endif
