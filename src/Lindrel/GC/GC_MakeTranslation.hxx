// Translation of space, as a Geom_Transformation object held by handle.
#ifndef GC_MakeTranslation_HeaderFile
#define GC_MakeTranslation_HeaderFile

#include <Geom_Transformation.hxx>
#include <gce_TransformMaker.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class GC_MakeTranslation : public gce_TransformMaker<Handle(Geom_Transformation)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Translation by Vect.
  Standard_EXPORT GC_MakeTranslation(const gp_Vec& Vect);

  //! Translation carrying Point1 onto Point2.
  Standard_EXPORT GC_MakeTranslation(const gp_Pnt& Point1, const gp_Pnt& Point2);
};

#endif
