// The steps that the Tools of the dimensions, dimension properties, centre
// lines, sections, witness lines and sectioned areas repeat: typed
// references, a referenced entity in the dump, counts refused before any
// list is made, and the copious-data layout of 2D points at a common depth
// (interpretation flag, count, Z displacement, X Y pairs) shared by the
// centre line, the section and the witness line.
#ifndef IGESDimen_ToolSupport_HeaderFile
#define IGESDimen_ToolSupport_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <Interface_Check.hxx>
#include <Interface_EntityIterator.hxx>
#include <Message_Messenger.hxx>
#include <TColgp_HArray1OfXY.hxx>
#include <TCollection_AsciiString.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

class IGESDimen_ToolSupport
{
public:
  // ------------------------------------------------------------------ reading

  // Reads the reference at the current parameter as an entity of kind T
  // (named reads: the reader words the fail with theName); null on failure.
  template <class T>
  static Standard_Handle<T> ReadTyped(IGESData_ParamReader&                  thePR,
                                      const Handle(IGESData_IGESReaderData)& theIR,
                                      const Standard_CString                 theName,
                                      const Standard_Boolean                 theCanBeNul = Standard_False)
  {
    Standard_Handle<T> aRes;
    if (!thePR.ReadEntity(theIR, thePR.Current(), theName, T::get_type_descriptor(), aRes, theCanBeNul))
      aRes.Nullify();
    return aRes;
  }

  // Reads the reference at the current parameter as any entity; null on
  // failure.
  static Handle(IGESData_IGESEntity) ReadAny(IGESData_ParamReader&                  thePR,
                                             const Handle(IGESData_IGESReaderData)& theIR,
                                             const Standard_CString                 theName,
                                             const Standard_Boolean                 theCanBeNul = Standard_False)
  {
    Handle(IGESData_IGESEntity) aRes;
    if (!thePR.ReadEntity(theIR, thePR.Current(), theName, aRes, theCanBeNul))
      aRes.Nullify();
    return aRes;
  }

  // The integer at the current parameter, or theDefault when that
  // parameter is void (skipped) or missing.
  static Standard_Integer
  ReadIntegerOr(IGESData_ParamReader& thePR, const Standard_CString theName, const Standard_Integer theDefault)
  {
    Standard_Integer aRes = theDefault;
    if (thePR.DefinedElseSkip() && !thePR.ReadInteger(thePR.Current(), theName, aRes))
      aRes = 0;
    return aRes;
  }

  // The same for a real.
  static Standard_Real
  ReadRealOr(IGESData_ParamReader& thePR, const Standard_CString theName, const Standard_Real theDefault)
  {
    Standard_Real aRes = theDefault;
    if (thePR.DefinedElseSkip() && !thePR.ReadReal(thePR.Current(), theName, aRes))
      aRes = 0.0;
    return aRes;
  }

  // The integer (real) at the current parameter; 0 when it does not read.
  static Standard_Integer ReadIntegerValue(IGESData_ParamReader& thePR, const Standard_CString theName)
  {
    Standard_Integer aRes = 0;
    if (!thePR.ReadInteger(thePR.Current(), theName, aRes))
      aRes = 0;
    return aRes;
  }
  static Standard_Real ReadRealValue(IGESData_ParamReader& thePR, const Standard_CString theName)
  {
    Standard_Real aRes = 0.0;
    if (!thePR.ReadReal(thePR.Current(), theName, aRes))
      aRes = 0.0;
    return aRes;
  }

  // When the count theNb of items of theItemSize parameters each needs more
  // parameters than the record has left (counted in 64 bits), sends the
  // fail theName followed by " : count exceeds the parameters of the
  // record", ends the reading of the entity (its later parameters cannot be
  // placed) and answers false.  True for a count the record holds.
  static Standard_Boolean AcceptCount(IGESData_ParamReader&  thePR,
                                      const Standard_CString theName,
                                      const Standard_Integer theNb,
                                      const Standard_Integer theItemSize)
  {
    if (IGESData_ToolHelpers::Holds(thePR, theNb, theItemSize))
      return Standard_True;
    IGESDimen_ToolHelpers::AddNamedFail(thePR, theName, " : count exceeds the parameters of the record");
    IGESData_ToolHelpers::LosePlace(thePR);
    return Standard_False;
  }

  // ------------------------------------------------------------------ writing

  // Each value or reference in order through the writer.
  template <class... TheValues> static void Send(IGESData_IGESWriter& theIW, const TheValues&... theValues)
  {
    (theIW.Send(theValues), ...);
  }

  // ------------------------------------------------------------------ shared

  // Each referenced entity in order (null ones add nothing).
  template <class... TheEnts> static void Share(Interface_EntityIterator& theIter, const TheEnts&... theEnts)
  {
    (theIter.GetOneItem(theEnts), ...);
  }

  // ------------------------------------------------------------------ dump

  // A referenced entity: its numbers up to level 4, its short form above.
  static void DumpEntity(const IGESData_IGESDumper&         theDumper,
                         const Handle(Message_Messenger)&   theS,
                         const Standard_Integer             theLevel,
                         const Handle(IGESData_IGESEntity)& theEnt)
  {
    theDumper.Dump(theEnt, theS, theLevel > 4 ? 1 : 0, -1);
  }

  // theLabel, the entity as DumpEntity prints it, an end of line.
  static void DumpEntityLine(const IGESData_IGESDumper&         theDumper,
                             const Handle(Message_Messenger)&   theS,
                             const Standard_Integer             theLevel,
                             const Standard_CString             theLabel,
                             const Handle(IGESData_IGESEntity)& theEnt)
  {
    theS << theLabel;
    DumpEntity(theDumper, theS, theLevel, theEnt);
    theS << Message_EndLine;
  }

  static void DumpXY(const Handle(Message_Messenger)& theS, const Standard_Real theX, const Standard_Real theY)
  {
    IGESGeom_ToolHelpers::DumpXY(theS, gp_XY(theX, theY));
  }

  static void DumpXYZ(const Handle(Message_Messenger)& theS, const gp_XYZ& theXYZ)
  {
    IGESGeom_ToolHelpers::DumpXYZ(theS, theXYZ);
  }

  // theXYZ with the entity's whole location applied when it has a
  // transformation.
  static gp_XYZ Transformed(const IGESData_IGESEntity& theEnt, const gp_XYZ& theXYZ)
  {
    return IGESGeom_ToolHelpers::TransformedPoint(theEnt, theXYZ);
  }

  // "  Transformed :" and the moved point (with its Z when theWithZ),
  // above level 5 and for a location other than the identity.
  static void DumpTransformed(const Handle(Message_Messenger)& theS,
                              const Standard_Integer           theLevel,
                              const IGESData_IGESEntity&       theEnt,
                              const gp_XYZ&                    theXYZ,
                              const Standard_Boolean           theWithZ = Standard_True)
  {
    if (theLevel <= 5)
      return;
    const gp_GTrsf aLoc = theEnt.Location();
    if (aLoc.Form() == gp_Identity)
      return;
    gp_XYZ aMoved = theXYZ;
    aLoc.Transforms(aMoved);
    theS << "  Transformed :";
    if (theWithZ)
      DumpXYZ(theS, aMoved);
    else
      DumpXY(theS, aMoved.X(), aMoved.Y());
  }

  // The plane point (X, Y), then what DumpTransformed adds for the point
  // lifted to depth theZ (the moved point with its Z when theWithZ).
  static void DumpPlanePoint(const Handle(Message_Messenger)& theS,
                             const Standard_Integer           theLevel,
                             const IGESData_IGESEntity&       theEnt,
                             const gp_XY&                     theXY,
                             const Standard_Real              theZ,
                             const Standard_Boolean           theWithZ)
  {
    DumpXY(theS, theXY.X(), theXY.Y());
    DumpTransformed(theS, theLevel, theEnt, gp_XYZ(theXY.X(), theXY.Y(), theZ), theWithZ);
  }

  // ------------------------------------------------------------- directory

  // The rules of the dimensions: type theType, forms theLower to theUpper,
  // structure void, line font any, line weight value, colour any, use flag
  // 1.
  static IGESData_DirChecker
  DimensionChecker(const Standard_Integer theType, const Standard_Integer theLower, const Standard_Integer theUpper)
  {
    IGESData_DirChecker aDC(theType, theLower, theUpper);
    aDC.Structure(IGESData_DefTypeVoid);
    aDC.LineFont(IGESData_DefTypeAny);
    aDC.LineWeight(IGESData_DefTypeValue);
    aDC.Color(IGESData_DefTypeAny);
    aDC.UseFlagRequired(1);
    return aDC;
  }

  // The rules of the property and associativity entities: type theType,
  // form theForm only, structure void, graphics ignored (line font, line
  // weight and colour void as well when theVoidGraphics), blank status
  // ignored, subordinate status theSubordinate, use flag 2, hierarchy
  // status ignored.
  static IGESData_DirChecker PropertyChecker(const Standard_Integer theType,
                                             const Standard_Integer theForm,
                                             const Standard_Integer theSubordinate,
                                             const Standard_Boolean theVoidGraphics)
  {
    IGESData_DirChecker aDC(theType, theForm);
    aDC.Structure(IGESData_DefTypeVoid);
    aDC.GraphicsIgnored(-1);
    if (theVoidGraphics)
    {
      aDC.LineFont(IGESData_DefTypeVoid);
      aDC.LineWeight(IGESData_DefTypeVoid);
      aDC.Color(IGESData_DefTypeVoid);
    }
    aDC.BlankStatusIgnored();
    aDC.SubordinateStatusRequired(theSubordinate);
    aDC.UseFlagRequired(2);
    aDC.HierarchyStatusIgnored();
    return aDC;
  }

  // ----------------------------------------------------- copious 2D points

  // The record of a centre line, a section or a witness line: interpretation
  // flag, count n, common Z displacement, then n pairs X, Y.  A count that
  // is unreadable, not positive or beyond the record sends "Number of data
  // points: Not Positive" (or the refusal of AcceptCount) and gives no list;
  // otherwise each pair is stored at its place, (0, 0) when it did not read.
  // The count is read by IGESDimen_ToolHelpers::ReadPositiveCount.
  static void ReadPoints(IGESData_ParamReader&       thePR,
                         Standard_Integer&           theDataType,
                         Standard_Real&              theZ,
                         Handle(TColgp_HArray1OfXY)& thePoints)
  {
    theDataType = 0;
    theZ        = 0.0;
    thePoints.Nullify();
    Standard_Integer aNb = 0;
    thePR.ReadInteger(thePR.Current(), "Interpretation Flag", theDataType);
    const Standard_Boolean anOk = IGESDimen_ToolHelpers::ReadPositiveCount(thePR, "Number of data points", 2, aNb);
    thePR.ReadReal(thePR.Current(), "Common Z Displacement", theZ);
    if (!anOk)
      return;
    thePoints = new TColgp_HArray1OfXY(1, aNb, gp_XY(0.0, 0.0));
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      gp_XY aXY(0.0, 0.0);
      thePR.ReadXY(thePR.CurrentList(1, 2), "Data Points", aXY);
      thePoints->SetValue(i, aXY);
    }
  }

  // Reads the record into theEnt: ReadPoints, the type and form test of
  // theChecker, then Init.
  template <class TheEnt>
  static void ReadPointsEntity(const Standard_Handle<TheEnt>& theEnt,
                               IGESData_ParamReader&          thePR,
                               const IGESData_DirChecker&     theChecker)
  {
    Standard_Integer           aDataType = 0;
    Standard_Real              aZ        = 0.0;
    Handle(TColgp_HArray1OfXY) aPoints;
    ReadPoints(thePR, aDataType, aZ, aPoints);
    theChecker.CheckTypeAndForm(thePR.CCheck(), theEnt);
    theEnt->Init(aDataType, aZ, aPoints);
  }

  // The directory rules of these entities: type 106, forms theLower to
  // theUpper, structure void, line font and weight values, colour any, use
  // flag 1, hierarchy status ignored.
  static IGESData_DirChecker PointsChecker(const Standard_Integer theLower, const Standard_Integer theUpper)
  {
    IGESData_DirChecker aDC(106, theLower, theUpper);
    aDC.Structure(IGESData_DefTypeVoid);
    aDC.LineFont(IGESData_DefTypeValue);
    aDC.LineWeight(IGESData_DefTypeValue);
    aDC.Color(IGESData_DefTypeAny);
    aDC.UseFlagRequired(1);
    aDC.HierarchyStatusIgnored();
    return aDC;
  }

  // The same record written from the entity (any class with Datatype,
  // NbPoints, ZDisplacement and Point).
  template <class TheEnt> static void WritePoints(const TheEnt& theEnt, IGESData_IGESWriter& theIW)
  {
    const Standard_Integer aNb = theEnt.NbPoints();
    theIW.Send(theEnt.Datatype());
    theIW.Send(aNb);
    theIW.Send(theEnt.ZDisplacement());
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const gp_Pnt aP = theEnt.Point(i);
      theIW.Send(aP.X());
      theIW.Send(aP.Y());
    }
  }

  // A new list of the X, Y of every point; null without points.
  template <class TheEnt> static Handle(TColgp_HArray1OfXY) CopyPoints(const TheEnt& theEnt)
  {
    const Standard_Integer     aNb = theEnt.NbPoints();
    Handle(TColgp_HArray1OfXY) aRes;
    if (aNb > 0)
    {
      aRes = new TColgp_HArray1OfXY(1, aNb);
      for (Standard_Integer i = 1; i <= aNb; ++i)
        aRes->SetValue(i, gp_XY(theEnt.Point(i).X(), theEnt.Point(i).Y()));
    }
    return aRes;
  }

  // The two repairs of these entities: line-font pattern 1 without a
  // line-font entity, and the points rebuilt with interpretation flag 1
  // (only for an entity with points).  True when either was made.
  template <class TheEnt> static Standard_Boolean CorrectPoints(const Standard_Handle<TheEnt>& theEnt)
  {
    Standard_Boolean aRes = Standard_False;
    if (theEnt->RankLineFont() != 1)
    {
      theEnt->InitLineFont(Handle(IGESData_LineFontEntity)(), 1);
      aRes = Standard_True;
    }
    if (theEnt->Datatype() == 1 || theEnt->NbPoints() == 0)
      return aRes;
    theEnt->Init(1, theEnt->ZDisplacement(), CopyPoints(*theEnt));
    return Standard_True;
  }

  // The common checks: line-font pattern and interpretation flag.
  template <class TheEnt> static void CheckPoints(const TheEnt& theEnt, const Handle(Interface_Check)& theCheck)
  {
    if (theEnt.RankLineFont() != 1)
      theCheck->AddFail("Line Font Pattern != 1");
    if (theEnt.Datatype() != 1)
      theCheck->AddFail("Interpretation Flag != 1");
  }

  // The point list: " (Empty List)" or " (Count : n)", then " [content : ask
  // level > 4, transformed : level > 5]" at level 4 or -4, or at the other
  // positive levels " :" and each point (X, Y), and, for a location other
  // than the identity, "\n Transformed :" and at level 5 " [ask level > 5]",
  // above it each point moved with its Z displacement.
  template <class TheEnt>
  static void DumpPoints(const TheEnt& theEnt, const Handle(Message_Messenger)& theS, const Standard_Integer theLevel)
  {
    const Standard_Integer aNb = theEnt.NbPoints();
    if (aNb <= 0)
    {
      theS << " (Empty List)";
      return;
    }
    theS << " (Count : " << aNb << ")";
    if (theLevel == 4 || theLevel == -4)
    {
      theS << " [content : ask level > 4, transformed : level > 5]";
      return;
    }
    if (theLevel <= 0)
      return;
    theS << " :";
    for (Standard_Integer i = 1; i <= aNb; ++i)
      DumpXY(theS, theEnt.Point(i).X(), theEnt.Point(i).Y());
    const gp_GTrsf aLoc = theEnt.Location();
    if (aLoc.Form() == gp_Identity)
      return;
    theS << "\n Transformed :";
    if (theLevel == 5)
    {
      theS << " [ask level > 5]";
      return;
    }
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      gp_XYZ aP = theEnt.Point(i).XYZ();
      aLoc.Transforms(aP);
      DumpXYZ(theS, aP);
    }
  }

  // The dump of a section or a witness line: theTitle, the header line,
  // "Data Points : " and the point list.
  template <class TheEnt>
  static void DumpPointsEntity(const TheEnt&                    theEnt,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel,
                               const Standard_CString           theTitle)
  {
    theS << theTitle << Message_EndLine;
    DumpPointsHeader(theEnt, theS, "Data Type   : ");
    theS << Message_EndLine << "Data Points : ";
    DumpPoints(theEnt, theS, theLevel);
    theS << Message_EndLine;
  }

  // "Data Type : " (theDataLabel), the flag, "  Number of Data Points : ",
  // the count, "  Common Z displacement : " and the depth.
  template <class TheEnt>
  static void
  DumpPointsHeader(const TheEnt& theEnt, const Handle(Message_Messenger)& theS, const Standard_CString theDataLabel)
  {
    theS << theDataLabel << theEnt.Datatype() << "  "
         << "Number of Data Points : " << theEnt.NbPoints() << "  "
         << "Common Z displacement : " << theEnt.ZDisplacement();
  }
};

#endif
