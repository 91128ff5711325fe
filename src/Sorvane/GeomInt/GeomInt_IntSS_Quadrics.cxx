/*
 * Reads the elementary surface out of an adaptor into a quadric, and uses two such quadrics to
 * turn one 3D point into a parameter pair on each surface.
 */
#include <GeomInt_IntSS_Quadrics.hxx>

#include <Standard_ConstructionError.hxx>

// The type is tested before theQuad is written, so an unsupported surface raises with theQuad
// unchanged.
void GeomInt_IntSS_Quadrics::QuadricOfSurface(const Adaptor3d_HSurface& theS, IntSurf_Quadric& theQuad,
                                              const Standard_CString theMessage)
{
  switch (theS.GetType())
  {
    case GeomAbs_Plane: theQuad.SetValue(theS.Plane()); break;
    case GeomAbs_Cylinder: theQuad.SetValue(theS.Cylinder()); break;
    case GeomAbs_Cone: theQuad.SetValue(theS.Cone()); break;
    case GeomAbs_Sphere: theQuad.SetValue(theS.Sphere()); break;
    case GeomAbs_Torus: theQuad.SetValue(theS.Torus()); break;
    default: Standard_ConstructionError::Raise(theMessage);
  }
}

void GeomInt_IntSS_Quadrics::ParametersOnQuadrics(const Adaptor3d_HSurface& theS1, const Adaptor3d_HSurface& theS2,
                                                  const gp_Pnt& theP, Standard_Real& theU1, Standard_Real& theV1,
                                                  Standard_Real& theU2, Standard_Real& theV2,
                                                  const Standard_CString theMessage)
{
  // Both quadrics are built before any output is written; if either surface is unsupported, the
  // exception leaves all four parameters as they were.
  IntSurf_Quadric aQ1, aQ2;
  QuadricOfSurface(theS1, aQ1, theMessage);
  QuadricOfSurface(theS2, aQ2, theMessage);
  aQ1.Parameters(theP, theU1, theV1);
  aQ2.Parameters(theP, theU2, theV2);
}
