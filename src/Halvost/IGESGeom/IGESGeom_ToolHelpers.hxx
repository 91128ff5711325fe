// The steps that the Tools of the curve and surface entities repeat beyond
// those of IGESData_ToolHelpers: coordinates read under a message key that
// reaches the check, the key of a failed reference, and the dump forms of
// coordinates and of their transformed values.
#ifndef IGESGeom_ToolHelpers_HeaderFile
#define IGESGeom_ToolHelpers_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESData_Status.hxx>
#include <Message_Messenger.hxx>
#include <Message_Msg.hxx>
#include <gp_GTrsf.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

class IGESGeom_ToolHelpers
{
public:
  // ------------------------------------------------------------------ reading

  // Keyed coordinates (IGESData_ToolHelpers::ReadCoords and its forms).
  static Standard_Boolean ReadCoords(IGESData_ParamReader&  thePR,
                                     const Standard_CString theKey,
                                     Standard_Real*         theCoords,
                                     const Standard_Integer theNbCoords)
  {
    return IGESData_ToolHelpers::ReadCoords(thePR, theKey, theCoords, theNbCoords);
  }

  static Standard_Boolean ReadXYZ(IGESData_ParamReader& thePR, const Standard_CString theKey, gp_XYZ& theXYZ)
  {
    return IGESData_ToolHelpers::ReadXYZ(thePR, theKey, theXYZ);
  }

  static Standard_Boolean ReadXY(IGESData_ParamReader& thePR, const Standard_CString theKey, gp_XY& theXY)
  {
    return IGESData_ToolHelpers::ReadXY(thePR, theKey, theXY);
  }

  // Reads one real at the current parameter (the current parameter moves
  // past it in any case); on failure theValue is left and the fail theKey
  // is sent.
  static Standard_Boolean ReadReal(IGESData_ParamReader& thePR, const Standard_CString theKey, Standard_Real& theValue)
  {
    const Standard_Integer aNum = thePR.CurrentNumber();
    const Standard_Boolean anOk = thePR.ReadReal(thePR.Current(), theValue);
    if (!anOk)
    {
      thePR.SendFail(Message_Msg(theKey));
      thePR.SetCurrentNumber(aNum + 1);
    }
    return anOk;
  }

  // The key naming why a reference failed, and the fail about it
  // (IGESData_ToolHelpers::ReferenceKey, SendReferenceFail).
  static Standard_CString ReferenceKey(const Standard_Integer theStatus) noexcept
  {
    return IGESData_ToolHelpers::ReferenceKey(theStatus);
  }

  static void
  SendReferenceFail(IGESData_ParamReader& thePR, const Standard_CString theKey, const Standard_Integer theStatus)
  {
    IGESData_ToolHelpers::SendReferenceFail(thePR, theKey, theStatus);
  }

  // ------------------------------------------------------------------ values

  // theXYZ moved by the entity's location, translation included; unchanged
  // without transformation.
  static gp_XYZ TransformedPoint(const IGESData_IGESEntity& theEnt, const gp_XYZ& theXYZ)
  {
    if (!theEnt.HasTransf())
      return theXYZ;
    gp_XYZ aRes = theXYZ;
    theEnt.Location().Transforms(aRes);
    return aRes;
  }

  // The plane point (x, y) at height theZ, moved as TransformedPoint does.
  static gp_XYZ TransformedPlanePoint(const IGESData_IGESEntity& theEnt, const gp_XY& theXY, const Standard_Real theZ)
  {
    return TransformedPoint(theEnt, gp_XYZ(theXY.X(), theXY.Y(), theZ));
  }

  // theXYZ moved by the linear part of the entity's location only.
  static gp_XYZ TransformedVector(const IGESData_IGESEntity& theEnt, const gp_XYZ& theXYZ)
  {
    if (!theEnt.HasTransf())
      return theXYZ;
    gp_XYZ aRes = theXYZ;
    theEnt.VectorLocation().Transforms(aRes);
    return aRes;
  }

  // ------------------------------------------------------------------ dump

  static void DumpXYZ(const Handle(Message_Messenger)& theS, const gp_XYZ& theXYZ)
  {
    theS << " (" << theXYZ.X() << "," << theXYZ.Y() << "," << theXYZ.Z() << ")";
  }

  static void DumpXY(const Handle(Message_Messenger)& theS, const gp_XY& theXY)
  {
    theS << " (" << theXY.X() << "," << theXY.Y() << ")";
  }

  // The triple, then, above level 5 and when the entity's location (its
  // linear part for a vector) is not the identity, "  Transformed :" and
  // the moved triple.
  static void DumpPoint(const Handle(Message_Messenger)& theS,
                        const Standard_Integer           theLevel,
                        const IGESData_IGESEntity&       theEnt,
                        const gp_XYZ&                    theXYZ,
                        const Standard_Boolean           theVector = Standard_False)
  {
    DumpXYZ(theS, theXYZ);
    if (theLevel <= 5)
      return;
    const gp_GTrsf aLoc = theVector ? theEnt.VectorLocation() : theEnt.Location();
    if (aLoc.Form() == gp_Identity)
      return;
    gp_XYZ aMoved = theXYZ;
    aLoc.Transforms(aMoved);
    theS << "  Transformed :";
    DumpXYZ(theS, aMoved);
  }

  // theLabel, DumpPoint and an end of line.
  static void DumpPointLine(const Handle(Message_Messenger)& theS,
                            const Standard_CString           theLabel,
                            const Standard_Integer           theLevel,
                            const IGESData_IGESEntity&       theEnt,
                            const gp_XYZ&                    theXYZ,
                            const Standard_Boolean           theVector = Standard_False)
  {
    theS << theLabel;
    DumpPoint(theS, theLevel, theEnt, theXYZ, theVector);
    theS << Message_EndLine;
  }

  // A plane point (x, y) at depth theZ, dumped as DumpPoint does with the
  // point (x, y, theZ); the plain form shows only (x, y).
  static void DumpPlanePoint(const Handle(Message_Messenger)& theS,
                             const Standard_Integer           theLevel,
                             const IGESData_IGESEntity&       theEnt,
                             const gp_XY&                     theXY,
                             const Standard_Real              theZ)
  {
    DumpXY(theS, theXY);
    if (theLevel <= 5 || theEnt.Location().Form() == gp_Identity)
      return;
    gp_XYZ aMoved(theXY.X(), theXY.Y(), theZ);
    theEnt.Location().Transforms(aMoved);
    theS << "  Transformed :";
    DumpXYZ(theS, aMoved);
  }

  // theLabel, DumpPlanePoint and an end of line.
  static void DumpPlanePointLine(const Handle(Message_Messenger)& theS,
                                 const Standard_CString           theLabel,
                                 const Standard_Integer           theLevel,
                                 const IGESData_IGESEntity&       theEnt,
                                 const gp_XY&                     theXY,
                                 const Standard_Real              theZ)
  {
    theS << theLabel;
    DumpPlanePoint(theS, theLevel, theEnt, theXY, theZ);
    theS << Message_EndLine;
  }
};

#endif
