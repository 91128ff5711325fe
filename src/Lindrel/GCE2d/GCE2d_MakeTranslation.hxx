// Translation of the plane, as a Geom2d_Transformation object held by handle.
#ifndef GCE2d_MakeTranslation_HeaderFile
#define GCE2d_MakeTranslation_HeaderFile

#include <Geom2d_Transformation.hxx>
#include <gce_TransformMaker.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

class GCE2d_MakeTranslation : public gce_TransformMaker<Handle(Geom2d_Transformation)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Translation by Vect.
  Standard_EXPORT GCE2d_MakeTranslation(const gp_Vec2d& Vect);

  //! Translation carrying Point1 onto Point2.
  Standard_EXPORT GCE2d_MakeTranslation(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2);
};

#endif
