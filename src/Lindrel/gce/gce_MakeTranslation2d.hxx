// Translation of the plane, as a gp_Trsf2d value.
#ifndef gce_MakeTranslation2d_HeaderFile
#define gce_MakeTranslation2d_HeaderFile

#include <gce_TransformMaker.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

class gce_MakeTranslation2d : public gce_TransformMaker<gp_Trsf2d>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Translation by Vect.
  Standard_EXPORT gce_MakeTranslation2d(const gp_Vec2d& Vect);

  //! Translation carrying Point1 onto Point2.
  Standard_EXPORT gce_MakeTranslation2d(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2);
};

#endif
