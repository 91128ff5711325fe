// The quadric (plane, cylinder, cone, sphere, torus) of a surface adaptor,
// and the parameters of a 3D point on the quadrics of two adaptors.  Any
// other surface type raises Standard_ConstructionError with the given text.
#ifndef GeomInt_IntSS_Quadrics_HeaderFile
#define GeomInt_IntSS_Quadrics_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntSurf_Quadric.hxx>

class GeomInt_IntSS_Quadrics
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void QuadricOfSurface(const Adaptor3d_HSurface& theS, IntSurf_Quadric& theQuad,
                                               const Standard_CString theMessage = "GeomInt_IntSS::MakeCurve");

  Standard_EXPORT static void ParametersOnQuadrics(const Adaptor3d_HSurface& theS1, const Adaptor3d_HSurface& theS2,
                                                   const gp_Pnt& theP, Standard_Real& theU1, Standard_Real& theV1,
                                                   Standard_Real& theU2, Standard_Real& theV2,
                                                   const Standard_CString theMessage = "GeomInt_IntSS::MakeCurve");
};

#endif
