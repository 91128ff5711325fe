// Operations on orientations and states.
//
//   Reverse     exchanges forward and reversed; internal and external stay.
//   Complement  exchanges forward and reversed, internal and external: the
//               orientation of the material on the other side.
//   Compose     the orientation of a sub-shape oriented theO2 inside a
//               shape oriented theO1: a forward parent keeps theO2, a
//               reversed parent reverses it, an internal or external parent
//               imposes its own orientation.
#ifndef TopAbs_HeaderFile
#define TopAbs_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopAbs_State.hxx>

class TopAbs
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static TopAbs_Orientation Reverse(const TopAbs_Orientation theOr);
  Standard_EXPORT static TopAbs_Orientation Complement(const TopAbs_Orientation theOr);
  Standard_EXPORT static TopAbs_Orientation Compose(const TopAbs_Orientation theO1,
                                                    const TopAbs_Orientation theO2);
};

#endif
