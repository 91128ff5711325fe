// Angular dimension (type 202, form 0): the dimension text, two optional
// witness lines, the vertex of the measured angle, the radius of the leader
// arcs and two leaders.
#ifndef IGESDimen_AngularDimension_HeaderFile
#define IGESDimen_AngularDimension_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <IGESDimen_WitnessLine.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_AngularDimension, IGESData_IGESEntity)

class IGESDimen_AngularDimension : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_AngularDimension();

  // Stores every value as given; sets type 202, form 0.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)& theNote,
                            const Handle(IGESDimen_WitnessLine)& theFirstWitness,
                            const Handle(IGESDimen_WitnessLine)& theSecondWitness,
                            const gp_XY&                         theVertex,
                            const Standard_Real                  theRadius,
                            const Handle(IGESDimen_LeaderArrow)& theFirstLeader,
                            const Handle(IGESDimen_LeaderArrow)& theSecondLeader);

  // The reference is to the member itself, so a later Init changes what it shows; copy the handle
  // to keep the earlier note.
  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  // A null handle is the one sign of an absent witness line, and each side is tested alone, so the
  // second may be present without the first.
  Standard_Boolean                     HasFirstWitnessLine() const noexcept { return !myFirstWitness.IsNull(); }
  const Handle(IGESDimen_WitnessLine)& FirstWitnessLine() const noexcept { return myFirstWitness; }
  Standard_Boolean                     HasSecondWitnessLine() const noexcept { return !mySecondWitness.IsNull(); }
  const Handle(IGESDimen_WitnessLine)& SecondWitnessLine() const noexcept { return mySecondWitness; }
  // Builds a new point from the stored pair at each call and applies no location: a stored (3, 4)
  // comes back as (3, 4) even when the entity has a transformation. TransformedVertex() is the one
  // to use for the moved position.
  gp_Pnt2d                             Vertex() const { return gp_Pnt2d(myVertex); }
  // The vertex at Z 0 moved by the whole location, its Z dropped.
  Standard_EXPORT gp_Pnt2d             TransformedVertex() const;
  Standard_Real                        Radius() const noexcept { return myRadius; }
  const Handle(IGESDimen_LeaderArrow)& FirstLeader() const noexcept { return myFirstLeader; }
  // The leaders have no Has query as the witness lines do, so a caller that cannot rule out a null
  // leader must test the returned handle.
  const Handle(IGESDimen_LeaderArrow)& SecondLeader() const noexcept { return mySecondLeader; }

  DEFINE_STANDARD_RTTI(IGESDimen_AngularDimension)

private:
  // The handles count references, so the note, witness lines and leaders live at least as long as
  // this entity points to them.
  Handle(IGESDimen_GeneralNote) myNote;
  Handle(IGESDimen_WitnessLine) myFirstWitness;
  Handle(IGESDimen_WitnessLine) mySecondWitness;
  gp_XY                         myVertex;
  // Gives Radius() a defined value, 0, before Init has run.
  Standard_Real                 myRadius = 0.0;
  Handle(IGESDimen_LeaderArrow) myFirstLeader;
  Handle(IGESDimen_LeaderArrow) mySecondLeader;
};

#endif
