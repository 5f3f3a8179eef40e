// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Encabezado.h"

#include "core/files/Texto.h"

#include <QHash>

namespace tavirindo {

namespace {

// Written without accents: compared after palabraSinAcentos().
const QStringList &palabrasDeTermino()
{
    // Words that name the term column, in Spanish and English, in lower case. The list is built
    // once, on the first call.
    static const QStringList palabras = {
            QStringLiteral("termino"),   QStringLiteral("terminos"),  QStringLiteral("palabra"),
            QStringLiteral("palabras"),  QStringLiteral("pregunta"),  QStringLiteral("preguntas"),
            QStringLiteral("concepto"),  QStringLiteral("conceptos"), QStringLiteral("frente"),
            QStringLiteral("anverso"),   QStringLiteral("term"),      QStringLiteral("terms"),
            QStringLiteral("word"),      QStringLiteral("words"),     QStringLiteral("question"),
            QStringLiteral("questions"), QStringLiteral("concept"),   QStringLiteral("concepts"),
            QStringLiteral("front"),
    };
    return palabras;
}

// Words for the definition column. A header needs one of these, or a language, in its second
// field.
const QStringList &palabrasDeDefinicion()
{
    static const QStringList palabras = {
            QStringLiteral("definicion"),   QStringLiteral("definiciones"), QStringLiteral("significado"),
            QStringLiteral("significados"), QStringLiteral("respuesta"),    QStringLiteral("respuestas"),
            QStringLiteral("traduccion"),   QStringLiteral("traducciones"), QStringLiteral("descripcion"),
            QStringLiteral("reverso"),      QStringLiteral("dorso"),        QStringLiteral("definition"),
            QStringLiteral("definitions"),  QStringLiteral("meaning"),      QStringLiteral("meanings"),
            QStringLiteral("answer"),       QStringLiteral("answers"),      QStringLiteral("translation"),
            QStringLiteral("description"),  QStringLiteral("back"),
    };
    return palabras;
}

// The languages a bilingual list names in its header ("Inglés;Español"), in Spanish and
// in English: at least every language of the desktop's vocabulary collections.
const QStringList &idiomas()
{
    // Some languages appear under two spellings, such as fines and finlandes or punyabi and
    // panyabi, so either spelling in a header matches.
    static const QStringList palabras = {
            // Spanish
            QStringLiteral("espanol"), QStringLiteral("castellano"), QStringLiteral("ingles"), QStringLiteral("aleman"),
            QStringLiteral("frances"), QStringLiteral("italiano"), QStringLiteral("portugues"),
            QStringLiteral("catalan"), QStringLiteral("gallego"), QStringLiteral("vasco"), QStringLiteral("euskera"),
            QStringLiteral("bulgaro"), QStringLiteral("checo"), QStringLiteral("danes"), QStringLiteral("griego"),
            QStringLiteral("estonio"), QStringLiteral("fines"), QStringLiteral("finlandes"), QStringLiteral("irlandes"),
            QStringLiteral("gaelico"), QStringLiteral("hungaro"), QStringLiteral("noruego"),
            QStringLiteral("bajoaleman"), QStringLiteral("neerlandes"), QStringLiteral("holandes"),
            QStringLiteral("panyabi"), QStringLiteral("punyabi"), QStringLiteral("polaco"), QStringLiteral("rumano"),
            QStringLiteral("ruso"), QStringLiteral("eslovaco"), QStringLiteral("esloveno"), QStringLiteral("serbio"),
            QStringLiteral("sueco"), QStringLiteral("tayiko"), QStringLiteral("turco"), QStringLiteral("ucraniano"),
            QStringLiteral("latin"), QStringLiteral("chino"), QStringLiteral("japones"), QStringLiteral("arabe"),
            QStringLiteral("quechua"), QStringLiteral("guarani"), QStringLiteral("hebreo"), QStringLiteral("coreano"),
            // English
            QStringLiteral("spanish"), QStringLiteral("castilian"), QStringLiteral("english"), QStringLiteral("german"),
            QStringLiteral("french"), QStringLiteral("italian"), QStringLiteral("portuguese"),
            QStringLiteral("galician"), QStringLiteral("basque"), QStringLiteral("bulgarian"), QStringLiteral("czech"),
            QStringLiteral("danish"), QStringLiteral("greek"), QStringLiteral("estonian"), QStringLiteral("finnish"),
            QStringLiteral("irish"), QStringLiteral("gaelic"), QStringLiteral("hungarian"), QStringLiteral("norwegian"),
            QStringLiteral("bokmal"), QStringLiteral("nynorsk"), QStringLiteral("lowgerman"), QStringLiteral("dutch"),
            QStringLiteral("punjabi"), QStringLiteral("panjabi"), QStringLiteral("polish"), QStringLiteral("romanian"),
            QStringLiteral("russian"), QStringLiteral("slovak"), QStringLiteral("slovenian"), QStringLiteral("slovene"),
            QStringLiteral("serbian"), QStringLiteral("swedish"), QStringLiteral("tajik"), QStringLiteral("turkish"),
            QStringLiteral("ukrainian"), QStringLiteral("chinese"), QStringLiteral("japanese"),
            QStringLiteral("arabic"), QStringLiteral("hebrew"), QStringLiteral("korean"),
    };
    return palabras;
}

} // namespace

// Maps a language named in a header to its two-letter code. The name is reduced by
// palabraSinAcentos before the lookup.
QString localeDeIdioma(const QString &nombre)
{
    // Only part of idiomas() has a code here. The Spanish and the English names of a language map
    // to the same code, for example frances and french to fr, while noruego passes the header
    // check but has no entry.
    static const QHash<QString, QString> locales {
            {QStringLiteral("espanol"), QStringLiteral("es")},   {QStringLiteral("castellano"), QStringLiteral("es")},
            {QStringLiteral("spanish"), QStringLiteral("es")},   {QStringLiteral("castilian"), QStringLiteral("es")},
            {QStringLiteral("ingles"), QStringLiteral("en")},    {QStringLiteral("english"), QStringLiteral("en")},
            {QStringLiteral("frances"), QStringLiteral("fr")},   {QStringLiteral("french"), QStringLiteral("fr")},
            {QStringLiteral("aleman"), QStringLiteral("de")},    {QStringLiteral("german"), QStringLiteral("de")},
            {QStringLiteral("italiano"), QStringLiteral("it")},  {QStringLiteral("italian"), QStringLiteral("it")},
            {QStringLiteral("portugues"), QStringLiteral("pt")}, {QStringLiteral("portuguese"), QStringLiteral("pt")},
            {QStringLiteral("catalan"), QStringLiteral("ca")},   {QStringLiteral("gallego"), QStringLiteral("gl")},
            {QStringLiteral("galician"), QStringLiteral("gl")},  {QStringLiteral("vasco"), QStringLiteral("eu")},
            {QStringLiteral("euskera"), QStringLiteral("eu")},   {QStringLiteral("basque"), QStringLiteral("eu")},
            {QStringLiteral("latin"), QStringLiteral("la")},     {QStringLiteral("chino"), QStringLiteral("zh")},
            {QStringLiteral("chinese"), QStringLiteral("zh")},   {QStringLiteral("japones"), QStringLiteral("ja")},
            {QStringLiteral("japanese"), QStringLiteral("ja")},  {QStringLiteral("ruso"), QStringLiteral("ru")},
            {QStringLiteral("russian"), QStringLiteral("ru")},   {QStringLiteral("arabe"), QStringLiteral("ar")},
            {QStringLiteral("arabic"), QStringLiteral("ar")},    {QStringLiteral("guarani"), QStringLiteral("gn")},
            {QStringLiteral("quechua"), QStringLiteral("qu")},   {QStringLiteral("neerlandes"), QStringLiteral("nl")},
            {QStringLiteral("holandes"), QStringLiteral("nl")},  {QStringLiteral("dutch"), QStringLiteral("nl")},
            {QStringLiteral("polaco"), QStringLiteral("pl")},    {QStringLiteral("polish"), QStringLiteral("pl")},
            {QStringLiteral("griego"), QStringLiteral("el")},    {QStringLiteral("greek"), QStringLiteral("el")},
            {QStringLiteral("hebreo"), QStringLiteral("he")},    {QStringLiteral("hebrew"), QStringLiteral("he")},
            {QStringLiteral("coreano"), QStringLiteral("ko")},   {QStringLiteral("korean"), QStringLiteral("ko")},
            {QStringLiteral("sueco"), QStringLiteral("sv")},     {QStringLiteral("swedish"), QStringLiteral("sv")},
            {QStringLiteral("turco"), QStringLiteral("tr")},     {QStringLiteral("turkish"), QStringLiteral("tr")},
            {QStringLiteral("ucraniano"), QStringLiteral("uk")}, {QStringLiteral("ukrainian"), QStringLiteral("uk")},
    };
    // QHash::value gives an empty QString for a missing key, so an empty result means an unknown
    // language.
    return locales.value(palabraSinAcentos(nombre));
}

// True when the first two fields both name languages. Fields past the second are ignored, and
// fewer than two fields give false.
bool sonIdiomas(const QStringList &campos)
{
    // idiomas() hands back the same static list each time, so the two lookups build it at most
    // once.
    return campos.size() >= 2 && idiomas().contains(palabraSinAcentos(campos.at(0)))
            && idiomas().contains(palabraSinAcentos(campos.at(1)));
}

// A pair of language names is a header only when the next line is not such a pair too. In a list
// of language names, «Inglés;English» followed by «Francés;French» is read as data, while
// «Inglés;Español» followed by «house;casa» stays a header.
bool esEncabezado(const QStringList &campos, const QStringList &siguiente)
{
    // The && short-circuits, so the next line is only examined when the current line already reads
    // as a header made of two languages.
    return esEncabezado(campos) && !(sonIdiomas(campos) && sonIdiomas(siguiente));
}

// Looks at the first two fields only. The first must be a term word or a language, and the second
// a definition word or a language. So «Word;Español» is a header, while «Respuesta;Pregunta», with
// the words in the wrong order, is not.
bool esEncabezado(const QStringList &campos)
{
    // A line of a single field is never a header.
    if (campos.size() < 2)
        return false;
    // Both fields go through palabraSinAcentos, the same form the word lists are written in, so
    // that accents in the file do not decide the match.
    const QString primera = palabraSinAcentos(campos.at(0));
    const QString segunda = palabraSinAcentos(campos.at(1));
    // A language is accepted in either place, so «Inglés;Definición» and «Término;Inglés» are
    // headers too.
    return (palabrasDeTermino().contains(primera) || idiomas().contains(primera))
            && (palabrasDeDefinicion().contains(segunda) || idiomas().contains(segunda));
}

} // namespace tavirindo
